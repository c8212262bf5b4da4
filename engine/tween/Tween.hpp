#pragma once
// Tweens: move, scale, rotate or count a value over time, on scaled time (a
// pause holds them), with an easing curve.
//
//   tween::moveLocalY(banner, 8, {.time = 1, .ease = Ease::Spring});
//   tween::moveLocalY(banner, 500, {.time = 1, .delay = 3, .ease = Ease::Spring});
//   tween::scaleTo(menu, Vec3(1), {.speed = 3, .delay = 0.3f, .ease = Ease::OutElastic,
//                                  .onComplete = {*this, "pauseGame"}});
//   tween::valueTo(*this, 0, 1, {.time = 3, .ease = Ease::OutQuad, .onUpdate = {*this, "truckRunning"}});
//
// Timing: a tween begins `delay` seconds after it is made; only then does it
// read its start value (so a move made during the delay is where it starts
// from). Frames land on the end exactly: the last step writes the target (a
// punch writes the start), calls onUpdate, then onComplete once. Stopped,
// replaced or dropped tweens never call onComplete.
//
// Replacement: when a tween begins, it removes the running tween of the same
// kind on the same object. Kinds: move (world or local, any axes, from-moves),
// scale, rotate (world or local), and value tweens of one owner component whose
// onUpdate names the same operation; value tweens with C++ onUpdate code never
// replace one another. A tween still in its delay replaces nothing yet.
//
// Tweens run whether or not their object is active, and drop silently when
// their object (for value tweens, their owner component) is destroyed.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHook.hpp"

namespace hover {

class GameObject;
class Component;

struct TweenOptions {
  float time = 1.0f;   // duration in seconds; ignored when speed is set
  // Above 0: duration = distance / speed, the distance taken when the tween
  // begins (units; degrees for rotations; |to - from| for values).
  float speed = 0.0f;
  float delay = 0.0f;  // scaled seconds before it begins
  Ease ease = kDefaultEase;
  // Each step, the last included: value tweens pass the value, the others the
  // eased fraction (0 at the start, 1 at the end; a punch ends at 0).
  UpdateHook onUpdate;
  CompleteHook onComplete;
};

// Names one tween. Empty by default; stays valid (and harmless) after the tween ends.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Ref<GameObject> object, std::uint64_t id) : object_(object), id_(id) {}

  // Waiting out its delay or running.
  bool running() const;
  // Removes the tween without calling onComplete.
  void stop() const;
  std::uint64_t id() const { return id_; }

 private:
  Ref<GameObject> object_;
  std::uint64_t id_ = 0;
};

enum class Axis : std::uint8_t { X, Y, Z };
// "x", "y" or "z" (either case).
std::optional<Axis> axisNamed(std::string_view name);

namespace tween {

TweenHandle moveTo(GameObject& object, Vec3 worldPosition, TweenOptions options = {});
TweenHandle moveLocal(GameObject& object, Vec3 localPosition, TweenOptions options = {});
// One axis; the others are left to whatever else moves the object.
TweenHandle move(GameObject& object, Axis axis, float worldValue, TweenOptions options = {});
TweenHandle moveLocal(GameObject& object, Axis axis, float localValue, TweenOptions options = {});
// From the world position `worldOffset` away back to where the object is now.
// The object jumps to the offset position at once and waits there out the
// delay, so it never shows at its rest place before arriving.
TweenHandle moveFrom(GameObject& object, Vec3 worldOffset, TweenOptions options = {});

TweenHandle scaleTo(GameObject& object, Vec3 localScale, TweenOptions options = {});
TweenHandle scale(GameObject& object, Axis axis, float localValue, TweenOptions options = {});
// From `localScale` to the object's present scale; jumps at once, like moveFrom.
TweenHandle scaleFrom(GameObject& object, Vec3 localScale, TweenOptions options = {});

// Euler degrees; each angle turns the shorter way round. The angles not
// tweened keep the values read when the tween begins.
TweenHandle rotateTo(GameObject& object, Vec3 worldEuler, TweenOptions options = {});
TweenHandle rotateLocal(GameObject& object, Vec3 localEuler, TweenOptions options = {});
TweenHandle rotate(GameObject& object, Axis axis, float worldDegrees, TweenOptions options = {});
TweenHandle rotateLocal(GameObject& object, Axis axis, float localDegrees, TweenOptions options = {});

// Axis by name, as scene data gives it; a bad name is reported as an error
// event and makes no tween.
TweenHandle move(GameObject& object, std::string_view axis, float worldValue, TweenOptions options = {});
TweenHandle moveLocal(GameObject& object, std::string_view axis, float localValue, TweenOptions options = {});
TweenHandle scale(GameObject& object, std::string_view axis, float localValue, TweenOptions options = {});
TweenHandle rotate(GameObject& object, std::string_view axis, float worldDegrees, TweenOptions options = {});
TweenHandle rotateLocal(GameObject& object, std::string_view axis, float localDegrees, TweenOptions options = {});

inline TweenHandle moveX(GameObject& o, float v, TweenOptions opt = {}) { return move(o, Axis::X, v, std::move(opt)); }
inline TweenHandle moveY(GameObject& o, float v, TweenOptions opt = {}) { return move(o, Axis::Y, v, std::move(opt)); }
inline TweenHandle moveZ(GameObject& o, float v, TweenOptions opt = {}) { return move(o, Axis::Z, v, std::move(opt)); }
inline TweenHandle moveLocalX(GameObject& o, float v, TweenOptions opt = {}) {
  return moveLocal(o, Axis::X, v, std::move(opt));
}
inline TweenHandle moveLocalY(GameObject& o, float v, TweenOptions opt = {}) {
  return moveLocal(o, Axis::Y, v, std::move(opt));
}
inline TweenHandle moveLocalZ(GameObject& o, float v, TweenOptions opt = {}) {
  return moveLocal(o, Axis::Z, v, std::move(opt));
}
inline TweenHandle scaleX(GameObject& o, float v, TweenOptions opt = {}) { return scale(o, Axis::X, v, std::move(opt)); }
inline TweenHandle scaleY(GameObject& o, float v, TweenOptions opt = {}) { return scale(o, Axis::Y, v, std::move(opt)); }
inline TweenHandle scaleZ(GameObject& o, float v, TweenOptions opt = {}) { return scale(o, Axis::Z, v, std::move(opt)); }
inline TweenHandle rotateX(GameObject& o, float v, TweenOptions opt = {}) { return rotate(o, Axis::X, v, std::move(opt)); }
inline TweenHandle rotateY(GameObject& o, float v, TweenOptions opt = {}) { return rotate(o, Axis::Y, v, std::move(opt)); }
inline TweenHandle rotateZ(GameObject& o, float v, TweenOptions opt = {}) { return rotate(o, Axis::Z, v, std::move(opt)); }
inline TweenHandle rotateLocalX(GameObject& o, float v, TweenOptions opt = {}) {
  return rotateLocal(o, Axis::X, v, std::move(opt));
}
inline TweenHandle rotateLocalY(GameObject& o, float v, TweenOptions opt = {}) {
  return rotateLocal(o, Axis::Y, v, std::move(opt));
}
inline TweenHandle rotateLocalZ(GameObject& o, float v, TweenOptions opt = {}) {
  return rotateLocal(o, Axis::Z, v, std::move(opt));
}

// Counts from `from` to `to`, calling onUpdate with each value. Lives as long
// as `owner`.
TweenHandle valueTo(Component& owner, float from, float to, TweenOptions options = {});

// Removes every tween on the object (value tweens of its components too),
// without calling onComplete.
void stopAll(GameObject& object);

}  // namespace tween
}  // namespace hover
