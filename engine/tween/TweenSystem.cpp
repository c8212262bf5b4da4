/*
 * Stores, steps and retires tweens. start() and startValue() fill a record that add() appends as
 * Waiting; afterUpdate() then walks the records, and step() begins those that are due, works out
 * the value from the clock, writes it and calls the hooks. begin() settles the end points and
 * duration and takes the slot of the tween's kind in claims_, ending the one that held it. end()
 * only marks a record Done, so indexes hold while callbacks run; compact() removes marked records
 * and recycles their hook slots after the walk.
 */
#include "engine/tween/TweenSystem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hover {
namespace {

// A frame landing this close to a tween's begin or end counts as on it, so frame
// times summed in floating point do not cost a frame.
constexpr double kSlack = 1e-5;

bool isRotation(TweenChannel c) { return c == TweenChannel::Rotation || c == TweenChannel::LocalRotation; }

// Move, scale, rotate, value: the kinds that replace one another.
std::uint8_t kindOf(TweenChannel c) {
  switch (c) {
    case TweenChannel::Position:
    case TweenChannel::LocalPosition: return 0;
    case TweenChannel::Scale: return 1;
    case TweenChannel::Rotation:
    case TweenChannel::LocalRotation: return 2;
    case TweenChannel::Value: return 3;
  }
  return 3;
}

Vec3 readChannel(const Transform& t, TweenChannel c) {
  switch (c) {
    case TweenChannel::Position: return t.position();
    case TweenChannel::LocalPosition: return t.localPosition();
    case TweenChannel::Scale: return t.localScale();
    case TweenChannel::Rotation: return t.eulerAngles();
    case TweenChannel::LocalRotation: return t.localEulerAngles();
    case TweenChannel::Value: break;
  }
  return Vec3(0);
}

// Takes the masked axes from value and the rest from current. With axes 0b010, (1, 2, 3) and (0,
// 8, 0) give (1, 8, 3).
Vec3 merged(Vec3 current, Vec3 value, std::uint8_t axes) {
  for (int a = 0; a < 3; ++a)
    if (axes & (1u << a)) current[a] = value[a];
  return current;
}

// For a partial mask the present vector is read at each write, so changes made elsewhere to the
// other axes survive. Rotations ignore the mask and write all three angles.
void writeChannel(Transform& t, TweenChannel c, std::uint8_t axes, Vec3 v) {
  const bool whole = axes == kAllAxes;
  switch (c) {
    case TweenChannel::Position: t.setPosition(whole ? v : merged(t.position(), v, axes)); break;
    case TweenChannel::LocalPosition: t.setLocalPosition(whole ? v : merged(t.localPosition(), v, axes)); break;
    case TweenChannel::Scale: t.setLocalScale(whole ? v : merged(t.localScale(), v, axes)); break;
    case TweenChannel::Rotation: t.setEulerAngles(v); break;
    case TweenChannel::LocalRotation: t.setLocalEulerAngles(v); break;
    case TweenChannel::Value: break;
  }
}

// Packs the handle index into the high half and the generation into the low half: index 3,
// generation 2 gives 0x300000002.
std::uint64_t handleKey(const Entity& e) {
  return (static_cast<std::uint64_t>(e.handleIndex()) << 32) | e.handleGeneration();
}

}  // namespace

// --- making and stopping ------------------------------------------------------------

TweenSystem::Tween& TweenSystem::add(Tween tween, TweenOptions& options) {
  tween.id = nextId_++;
  // Comparing with > 0 also turns a negative or NaN delay into none.
  tween.beginAt = engine_.time().time() + (options.delay > 0 ? options.delay : 0.0f);
  tween.duration = options.time > 0 ? options.time : 0.0f;  // NaN too
  tween.speed = options.speed > 0 ? options.speed : 0.0f;
  tween.ease = options.ease;
  tween.state = State::Waiting;
  tween.claimed = false;
  tween.hooks = kNoHooks;
  // The checks come before the test below because a refused operation is cleared, which makes its
  // hook false; a tween left with no hooks then takes no slot.
  options.onUpdate.check("onUpdate");
  options.onComplete.check("onComplete");
  if (options.onUpdate || options.onComplete) {
    Hooks hooks{std::move(options.onUpdate), std::move(options.onComplete)};
    if (freeHooks_.empty()) {
      tween.hooks = static_cast<std::uint32_t>(hooks_.size());
      hooks_.push_back(std::move(hooks));
    } else {
      tween.hooks = freeHooks_.back();
      freeHooks_.pop_back();
      hooks_[tween.hooks] = std::move(hooks);
    }
  }
  tweens_.push_back(tween);
  return tweens_.back();
}

// For a from-tween the target is where it starts. The present value must be read as the end before
// the start is written over it.
TweenHandle TweenSystem::start(GameObject& object, const TweenSpec& what, TweenOptions options) {
  Tween tween{};
  tween.object = &object;
  tween.channel = what.channel;
  tween.axes = what.axes;
  tween.to = what.target;
  tween.preset = what.from;
  if (what.from) {
    Transform& t = object.transform();
    tween.from = what.target;
    tween.to = readChannel(t, what.channel);
    writeChannel(t, what.channel, what.axes, tween.from);
  }
  return {&object, add(tween, options).id};
}

TweenHandle TweenSystem::startValue(Component& owner, float from, float to, TweenOptions options) {
  Tween tween{};
  tween.object = &owner.gameObject();
  tween.owner = &owner;
  tween.channel = TweenChannel::Value;
  tween.axes = kAllAxes;
  tween.from = Vec3(from, 0, 0);
  tween.to = Vec3(to, 0, 0);
  // Both ends are known, so begin() must not read them from the transform.
  tween.preset = true;
  return {&owner.gameObject(), add(tween, options).id};
}

TweenSystem::Tween* TweenSystem::find(std::uint64_t id) {
  return const_cast<Tween*>(std::as_const(*this).find(id));
}

// Can return a tween already marked Done, until compact() removes it; callers check the state
// themselves.
const TweenSystem::Tween* TweenSystem::find(std::uint64_t id) const {
  // Ids grow and compaction keeps the order, so the vector is sorted by id.
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const Tween& t, std::uint64_t v) { return t.id < v; });
  return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

void TweenSystem::stop(std::uint64_t id) {
  if (Tween* t = find(id)) end(*t);
}

bool TweenSystem::alive(const Tween& tween) {
  if (tween.state == State::Done || !tween.object) return false;
  return tween.channel != TweenChannel::Value || static_cast<bool>(tween.owner);
}

bool TweenSystem::running(std::uint64_t id) const {
  const Tween* t = find(id);
  return t && alive(*t);
}

// Value tweens match too, since startValue() records the owner's object. Ending only marks
// records, so the loop can run over the vector meanwhile.
void TweenSystem::stopAll(const GameObject& object) {
  const Ref<GameObject> who(const_cast<GameObject*>(&object));
  for (Tween& t : tweens_)
    if (t.object == who) end(t);
}

std::size_t TweenSystem::count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), alive));
}

// Safe to repeat: a Done tween returns at once. The slot is released only if it still carries this
// tween's id.
void TweenSystem::end(Tween& tween) {
  if (tween.state == State::Done) return;
  tween.state = State::Done;
  dirty_ = true;
  if (!tween.claimed) return;
  tween.claimed = false;
  auto it = claims_.find(claimOf(tween));
  if (it != claims_.end() && it->second == tween.id) claims_.erase(it);
}

// --- replacing ------------------------------------------------------------------------

TweenSystem::Claim TweenSystem::claimOf(const Tween& tween) const {
  const bool value = tween.channel == TweenChannel::Value;
  return {tween.claimant, kindOf(tween.channel), value ? hooks_[tween.hooks].onUpdate.opName() : std::string()};
}

void TweenSystem::claim(Tween& tween) {
  const bool value = tween.channel == TweenChannel::Value;
  // Without a named update operation there is nothing to match on, so the tween takes no slot.
  if (value && (tween.hooks == kNoHooks || hooks_[tween.hooks].onUpdate.opName().empty())) return;
  const Entity* who = value ? static_cast<const Entity*>(tween.owner.get()) : tween.object.get();
  tween.claimant = handleKey(*who);
  auto [it, fresh] = claims_.try_emplace(claimOf(tween), tween.id);
  if (!fresh) {
    if (Tween* old = find(it->second)) {
      // Cleared first so that end() does not erase the map entry, which it still points to and
      // which is reused just below.
      old->claimed = false;  // the slot passes to the new one
      end(*old);
    }
    it->second = tween.id;
  }
  tween.claimed = true;
}

// --- stepping --------------------------------------------------------------------------

void TweenSystem::afterUpdate() {
  const double now = engine_.time().time();
  const std::size_t made = tweens_.size();  // ones made by callbacks below wait for next frame
  // Walks by index because a callback that makes a tween can reallocate the vector.
  for (std::size_t i = 0; i < made; ++i) step(i, now);
  if (dirty_) compact();
}

void TweenSystem::step(std::size_t index, double now) {
  Tween& tween = tweens_[index];
  if (tween.state == State::Done) return;
  const bool value = tween.channel == TweenChannel::Value;
  GameObject* object = tween.object.get();
  // Must come before begin(), which reads the transform and, through claim(), dereferences the
  // owner.
  if (!object || (value && !tween.owner)) {
    end(tween);  // its object is gone: dropped without a word
    return;
  }
  if (now < tween.beginAt - kSlack) return;
  if (tween.state == State::Waiting) begin(tween, *object);

  // Measured from the scheduled begin, not from this frame: due at 2.0 and first stepped at 2.25
  // with duration 1, a tween is already a quarter through.
  const double span = now - tween.beginAt;
  // A zero duration is done on its first step, so the division below never sees 0.
  const bool done = span >= tween.duration - kSlack;
  const float fraction = done ? easeEnd(tween.ease) : ease(tween.ease, static_cast<float>(span / tween.duration));
  // The last step writes the end exactly, not an eased approximation of it.
  const Vec3 at = done ? (tween.ease == Ease::Punch ? tween.from : tween.to)
                       : tween.from + (tween.to - tween.from) * fraction;
  if (!value) writeChannel(object->transform(), tween.channel, tween.axes, at);
  if (tween.hooks != kNoHooks)
    callHooks(index, value ? at.x : fraction, done);
  else if (done)
    end(tween);
}

void TweenSystem::begin(Tween& tween, GameObject& object) {
  tween.state = State::Running;
  if (!tween.preset) {
    const Vec3 now = readChannel(object.transform(), tween.channel);
    const bool angles = isRotation(tween.channel);
    Vec3 to = now;
    for (int a = 0; a < 3; ++a) {
      if (!(tween.axes & (1u << a))) continue;
      // The end may leave the 0..360 range so that plain interpolation takes the shorter turn:
      // from 350 to 10 it becomes 370, a climb of 20 degrees.
      to[a] = angles ? now[a] + deltaAngle(now[a], tween.to[a]) : tween.to[a];
    }
    tween.from = now;
    tween.to = to;
    // Euler angles are written whole, the ones not tweened as read now: read
    // back each step they could come out as another triple for the same turn.
    if (angles) tween.axes = kAllAxes;
  }
  // Runs after the end points are settled, since they give the distance: 6 units at speed 3 last 2
  // seconds. Axes not tweened have equal ends and add nothing.
  if (tween.speed > 0) {
    const float distance = tween.channel == TweenChannel::Value ? std::abs(tween.to.x - tween.from.x)
                                                                : glm::length(tween.to - tween.from);
    tween.duration = distance / tween.speed;
  }
  claim(tween);
}

void TweenSystem::callHooks(std::size_t index, float reported, bool done) {
  Hooks& hooks = hooks_[tweens_[index].hooks];  // a deque slot, freed only by compact()
  auto guarded = [&](const char* which, auto&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      // Passes the index, not a reference, as the hook may have moved the records. After a report
      // the tween carries on, so a failing last onUpdate still leads to onComplete.
      report(index, which, e.what());
    }
  };
  if (hooks.onUpdate) guarded("onUpdate", [&] { hooks.onUpdate(reported); });
  if (!done) return;
  Tween& tween = tweens_[index];  // looked up again: the hook may have made tweens
  if (tween.state == State::Done) return;  // its own onUpdate stopped it
  // Ended before onComplete runs, so inside that callback the tween no longer counts as running
  // and its slot is free.
  end(tween);
  if (hooks.onComplete) guarded("onComplete", [&] { hooks.onComplete(); });
}

void TweenSystem::report(std::size_t index, const char* hook, const char* what) {
  // The hook may have destroyed the object; the message then leaves out the path.
  const GameObject* object = tweens_[index].object.get();
  engine_.reportError(std::string("tween ") + hook + (object ? " on '" + object->path() + "'" : std::string()), what);
}

void TweenSystem::compact() {
  for (Tween& t : tweens_) {
    if (t.state != State::Done || t.hooks == kNoHooks) continue;
    // Overwriting the slot releases whatever the callbacks captured. The slot itself stays in the
    // deque, so the indexes held by other tweens remain right.
    hooks_[t.hooks] = Hooks{};
    freeHooks_.push_back(t.hooks);
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.state == State::Done; });
  dirty_ = false;
}

}  // namespace hover
