/*
 * Turns requests to move, scale or rotate into a TweenSpec (a channel, a mask of axes and a
 * target) and hands it with the options to the engine's TweenSystem, which does the timing and the
 * writing. Whole-vector forms go straight to run(); single-axis forms pass through runAxis(), and
 * those that name the axis by string resolve it first in runNamedAxis(). Counting a value has no
 * spec and goes to startValue(). The TweenHandle that comes back holds just an object reference
 * and an id, and looks the tween up again on each query.
 */
#include "engine/tween/Tween.hpp"

#include "engine/tween/TweenSystem.hpp"

namespace hover {

// The object is the way to the engine, so once it is gone the answer is false without asking the
// system.
bool TweenHandle::running() const {
  GameObject* object = object_.get();
  if (!object) return false;
  const TweenSystem* system = object->engine().findSystem<TweenSystem>();
  return system && system->running(id_);
}

void TweenHandle::stop() const {
  GameObject* object = object_.get();
  if (!object) return;
  // An id whose tween has already ended is no longer found or is already marked done, so stopping
  // twice does nothing.
  if (TweenSystem* system = object->engine().findSystem<TweenSystem>()) system->stop(id_);
}

// The whole string must match: "xy" or an empty name gives nullopt.
std::optional<Axis> axisNamed(std::string_view name) {
  if (name == "x" || name == "X") return Axis::X;
  if (name == "y" || name == "Y") return Axis::Y;
  if (name == "z" || name == "Z") return Axis::Z;
  return std::nullopt;
}

namespace tween {
namespace {

// Moves the options out, hooks included, so a caller must not use them after this. The public
// functions take theirs by value, which leaves the user's own copy intact.
TweenHandle run(GameObject& object, TweenChannel channel, std::uint8_t axes, Vec3 target, TweenOptions& options,
                bool from = false) {
  return object.engine().system<TweenSystem>().start(object, TweenSpec{channel, axes, target, from},
                                                     std::move(options));
}

// The two other components stay 0 but are never applied, because the mask names one axis: Axis::Y
// with 8 gives target (0, 8, 0) and axes 0b010.
TweenHandle runAxis(GameObject& object, TweenChannel channel, Axis axis, float value, TweenOptions& options) {
  Vec3 target(0);
  target[static_cast<int>(axis)] = value;
  return run(object, channel, axisBit(axis), target, options);
}

TweenHandle runNamedAxis(GameObject& object, TweenChannel channel, std::string_view axis, float value,
                         TweenOptions& options, const char* what) {
  if (auto a = axisNamed(axis)) return runAxis(object, channel, *a, value, options);
  object.engine().reportError(std::string("tween::") + what + " on '" + object.path() + "'",
                              "no axis '" + std::string(axis) + "' (use \"x\", \"y\" or \"z\")");
  // An empty handle has id 0, which no tween gets, and no object, so running() is false and stop()
  // does nothing.
  return {};
}

}  // namespace

TweenHandle moveTo(GameObject& object, Vec3 worldPosition, TweenOptions options) {
  return run(object, TweenChannel::Position, kAllAxes, worldPosition, options);
}
TweenHandle moveLocal(GameObject& object, Vec3 localPosition, TweenOptions options) {
  return run(object, TweenChannel::LocalPosition, kAllAxes, localPosition, options);
}
TweenHandle move(GameObject& object, Axis axis, float worldValue, TweenOptions options) {
  return runAxis(object, TweenChannel::Position, axis, worldValue, options);
}
TweenHandle moveLocal(GameObject& object, Axis axis, float localValue, TweenOptions options) {
  return runAxis(object, TweenChannel::LocalPosition, axis, localValue, options);
}
// The offset is added to the present position here, before start() reads that same position as the
// end. An object at y = 2 with offset y = 5 jumps to 7 and travels back to 2.
TweenHandle moveFrom(GameObject& object, Vec3 worldOffset, TweenOptions options) {
  return run(object, TweenChannel::Position, kAllAxes, object.transform().position() + worldOffset, options, true);
}

TweenHandle scaleTo(GameObject& object, Vec3 localScale, TweenOptions options) {
  return run(object, TweenChannel::Scale, kAllAxes, localScale, options);
}
TweenHandle scale(GameObject& object, Axis axis, float localValue, TweenOptions options) {
  return runAxis(object, TweenChannel::Scale, axis, localValue, options);
}
// Unlike moveFrom, the argument is the starting scale itself, not an offset from the present one.
TweenHandle scaleFrom(GameObject& object, Vec3 localScale, TweenOptions options) {
  return run(object, TweenChannel::Scale, kAllAxes, localScale, options, true);
}

TweenHandle rotateTo(GameObject& object, Vec3 worldEuler, TweenOptions options) {
  return run(object, TweenChannel::Rotation, kAllAxes, worldEuler, options);
}
TweenHandle rotateLocal(GameObject& object, Vec3 localEuler, TweenOptions options) {
  return run(object, TweenChannel::LocalRotation, kAllAxes, localEuler, options);
}
TweenHandle rotate(GameObject& object, Axis axis, float worldDegrees, TweenOptions options) {
  return runAxis(object, TweenChannel::Rotation, axis, worldDegrees, options);
}
TweenHandle rotateLocal(GameObject& object, Axis axis, float localDegrees, TweenOptions options) {
  return runAxis(object, TweenChannel::LocalRotation, axis, localDegrees, options);
}

// In these overloads the last argument only names the function in the error text.
TweenHandle move(GameObject& object, std::string_view axis, float worldValue, TweenOptions options) {
  return runNamedAxis(object, TweenChannel::Position, axis, worldValue, options, "move");
}
TweenHandle moveLocal(GameObject& object, std::string_view axis, float localValue, TweenOptions options) {
  return runNamedAxis(object, TweenChannel::LocalPosition, axis, localValue, options, "moveLocal");
}
TweenHandle scale(GameObject& object, std::string_view axis, float localValue, TweenOptions options) {
  return runNamedAxis(object, TweenChannel::Scale, axis, localValue, options, "scale");
}
TweenHandle rotate(GameObject& object, std::string_view axis, float worldDegrees, TweenOptions options) {
  return runNamedAxis(object, TweenChannel::Rotation, axis, worldDegrees, options, "rotate");
}
TweenHandle rotateLocal(GameObject& object, std::string_view axis, float localDegrees, TweenOptions options) {
  return runNamedAxis(object, TweenChannel::LocalRotation, axis, localDegrees, options, "rotateLocal");
}

TweenHandle valueTo(Component& owner, float from, float to, TweenOptions options) {
  return owner.engine().system<TweenSystem>().startValue(owner, from, to, std::move(options));
}

// Looks the system up with findSystem, as a null result simply means there is nothing to stop.
void stopAll(GameObject& object) {
  if (TweenSystem* system = object.engine().findSystem<TweenSystem>()) system->stopAll(object);
}

}  // namespace tween
}  // namespace hover
