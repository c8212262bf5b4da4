/*
 * Drives moving track parts from constant tables of steps. A wheel entering a trigger runs the
 * table its type returns from `onEnter`, then `afterEnter` for any follow-up; a TrackSwitch also
 * runs an `onStart` table when it starts. `run` resolves each step's part by name and hands it to
 * `apply`, which starts a tween, switches the part on or off, or destroys it. Steps do not wait
 * for one another, so timing within a table comes from each step's own time and delay.
 */
#include "game/setpieces/TrackAnimations.hpp"

#include <array>

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/reflect/FieldAccess.hpp"
#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace hover::game {
namespace {
using K = TrackStep::Kind;
// Has to be named in each step that wants it; steps that leave the ease out take the default of
// TrackStep.
constexpr Ease kLinear = Ease::Linear;

constexpr std::array kAnimation{
    TrackStep{"Rotatbase", K::Destroy},
    TrackStep{"rotatingcurve", K::Move, {4.25f, 72.84031f, -4.834761f}, 1, 0, kLinear},
};
constexpr std::array kAnimation2{
    TrackStep{"curveleft2", K::Move, {67.234f, 61.29729f, -4.735123f}, 2},
    TrackStep{"curverot", K::Move, {90.61884f, 51.54366f, 43.32632f}, 2, 0, kLinear},
};
constexpr std::array kAnimation2_3{
    TrackStep{"curveanim", K::Move, {9.047461f, 85.91605f, -4.786154f}, 1},
};
// The last two steps act on the same part with equal times, so it turns while it travels.
constexpr std::array kAnimation3{
    TrackStep{"curveRight2", K::Move, {69.98221f, 115.0199f, -5.111698f}, 1, 0, kLinear},
    TrackStep{"curveRot", K::Move, {91.03265f, 47.7346f, -4.831588f}, 0.5f, 0, kLinear},
    TrackStep{"curveRot", K::Rotate, {300, 270, 90}, 0.5f},
};
constexpr std::array kAnimation4{
    TrackStep{"cubemove", K::Move, {112.2627f, 60.71103f, -4.770049f}, 2, 1, kLinear},
};
// The zero z in these targets is a filler: MoveXY tweens x and y only, so the platforms keep their
// depth.
constexpr std::array kAnimation5{
    TrackStep{"platform2", K::MoveXY, {140, 52.40697f, 0}, 1, 0.5f},
    TrackStep{"platform3", K::MoveXY, {146, 52.13207f, 0}, 2, 1.2f},
    TrackStep{"platform4", K::MoveXY, {152, 51.85661f, 0}, 2, 1.5f},
    TrackStep{"platform5", K::MoveXY, {158, 51.57875f, 0}, 2, 2},
};
// RotateZ reads just the third number of the target, here 120.
constexpr std::array kAnimation6{TrackStep{"rotateplanks", K::RotateZ, {0, 0, 120}, 1.5f}};
constexpr std::array kRotatePlanks{
    TrackStep{"platform1_1", K::Move, {-74.77985f, 93.3774f, -4.252806f}, 1},
    TrackStep{"platform1_2", K::Move, {-74.77985f, 93.3774f, -5.790123f}, 1},
};
constexpr std::array kRotatePlanks2Rotate{TrackStep{"rotateplanks2", K::RotateZ, {0, 0, 120}, 2}};
constexpr std::array kRotatePlanks2Move{
    TrackStep{"platform2_1", K::Move, {-65, 95, -4.252806f}, 1},
    TrackStep{"platform2_2", K::Move, {-65, 95, -5.790123f}, 1},
};
// The Start and Enter tables work as pairs: what is hidden at the start is shown when the wheel
// arrives.
constexpr std::array kAnimation8Start{TrackStep{"curve2_1", K::Hide}};
constexpr std::array kAnimation8Enter{TrackStep{"curve2_1", K::Show}};
// On entry `circleround` gives way to `circleround2`, which was hidden until then.
constexpr std::array kAnimation8_1Start{TrackStep{"PinkCurve1_2", K::Hide}, TrackStep{"circleround2", K::Hide}};
constexpr std::array kAnimation8_1Enter{TrackStep{"circleround", K::Hide}, TrackStep{"circleround2", K::Show},
                                        TrackStep{"PinkCurve1_2", K::Show}};
constexpr std::array kAnimation8_2Start{TrackStep{"ramp", K::Hide}};
constexpr std::array kAnimation8_2Enter{TrackStep{"ramp", K::Show}};
// The element type and size are spelled out because they cannot be deduced from an empty list.
constexpr std::array<TrackStep, 0> kNothing{};
constexpr std::array kAnimation8_3Enter{TrackStep{"platform3_anim", K::Hide}};

void apply(GameObject& part, const TrackStep& s) {
  const TweenOptions options{.time = s.time, .delay = s.delay, .ease = s.ease};
  switch (s.kind) {
    case K::Move: tween::moveTo(part, s.to, options); break;
    case K::MoveXY: {
      // The mask limits the tween to two axes, leaving z free; a plain move would drive it to the
      // table's 0.
      const TweenSpec xy{.channel = TweenChannel::Position, .axes = axisBit(Axis::X) | axisBit(Axis::Y), .target = s.to};
      part.world().engine().system<TweenSystem>().start(part, xy, options);
      break;
    }
    case K::Rotate: tween::rotateTo(part, s.to, options); break;
    case K::RotateZ: tween::rotateZ(part, s.to.z, options); break;
    case K::Show: part.setActive(true); break;
    case K::Hide: part.setActive(false); break;
    case K::Destroy: part.world().destroy(part); break;
  }
}
}  // namespace

void TrackAnimation::onTriggerEnter(Collider& other) {
  // Nothing records an earlier entry, so every tagged collider that enters runs the steps again.
  if (!other.gameObject().compareTag(kWheelTag)) return;
  run(onEnter());
  afterEnter();
}

void TrackAnimation::run(std::span<const TrackStep> steps) {
  // A part that cannot be found is skipped and the remaining steps still run.
  for (const TrackStep& s : steps)
    if (GameObject* part = partNamed(s.part)) apply(*part, s);
}

// A field of that name holds the part; otherwise it is the scene object of that name.
GameObject* TrackAnimation::partNamed(const char* part) {
  const Value field = getField(*this, part);
  // A field of this name settles the matter even when its reference is empty; the scene is then
  // not searched.
  if (const Ref<GameObject>* r = field.get<Ref<GameObject>>()) return r->get();
  // Remembering found parts lets a part hidden by the start table be reached again on entry
  // without another search by name.
  for (const auto& [name, object] : found_)
    if (name == part) return object.get();
  GameObject* object = gameObject().world().findByName(part);
  // Only hits are stored, so a name that was missing is looked up afresh next time.
  if (object) found_.emplace_back(part, Ref<GameObject>(object));
  return object;
}

std::span<const TrackStep> Animation::onEnter() const { return kAnimation; }
std::span<const TrackStep> Animation2::onEnter() const { return kAnimation2; }
std::span<const TrackStep> Animation2_3::onEnter() const { return kAnimation2_3; }
std::span<const TrackStep> Animation3::onEnter() const { return kAnimation3; }
std::span<const TrackStep> Animation4::onEnter() const { return kAnimation4; }
std::span<const TrackStep> Animation5::onEnter() const { return kAnimation5; }

std::span<const TrackStep> Animation6::onEnter() const { return kAnimation6; }
void Animation6::afterEnter() {
  // All three follow-ups are booked with the same delay, so the planks' moves and the second
  // rotation begin together once `kFollowDelay` has passed.
  for (const char* op : {"RotatePlanks", "RotatePlanks2Rotate", "RotatePlanks2Move"}) invoke(op, kFollowDelay);
}
void Animation6::RotatePlanks() { run(kRotatePlanks); }
void Animation6::RotatePlanks2Rotate() { run(kRotatePlanks2Rotate); }
void Animation6::RotatePlanks2Move() { run(kRotatePlanks2Move); }

// Puts the parts into their waiting state before any wheel arrives.
void TrackSwitch::start() { run(onStart()); }

std::span<const TrackStep> Animation8::onStart() const { return kAnimation8Start; }
std::span<const TrackStep> Animation8::onEnter() const { return kAnimation8Enter; }
std::span<const TrackStep> Animation8_1::onStart() const { return kAnimation8_1Start; }
std::span<const TrackStep> Animation8_1::onEnter() const { return kAnimation8_1Enter; }
std::span<const TrackStep> Animation8_2::onStart() const { return kAnimation8_2Start; }
std::span<const TrackStep> Animation8_2::onEnter() const { return kAnimation8_2Enter; }
// There is nothing to prepare here: the platform stays as the scene has it until the entry step
// hides it.
std::span<const TrackStep> Animation8_3::onStart() const { return kNothing; }
std::span<const TrackStep> Animation8_3::onEnter() const { return kAnimation8_3Enter; }

}  // namespace hover::game
