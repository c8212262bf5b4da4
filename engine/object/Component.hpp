#pragma once
// Base of every behaviour attached to a game object. The engine calls the hooks;
// a type that does not override update / fixedUpdate / lateUpdate costs nothing
// per frame, nor one without contact hooks per contact (see hookMaskOf). Hooks
// are public so that detection can see them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Pool.hpp"
#include "engine/object/Ref.hpp"

namespace hover {

class GameObject;
class Transform;
class Engine;
class Time;
class Collider;
class Graphic;
struct Collision;
struct TypeInfo;
class Routine;
class RoutineHandle;
struct Value;

enum Hook : std::uint8_t {
  kHookUpdate = 1 << 0,
  kHookFixedUpdate = 1 << 1,
  kHookLateUpdate = 1 << 2,
};
// Beside the per-frame hooks in a type's mask: any trigger, collision or particle hook.
constexpr std::uint8_t kHookContacts = 1 << 3;

class Component : public Entity {
 public:
  ~Component() override = default;
  static void* operator new(std::size_t size) { return pool::allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool::release(p, size); }

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and its object active in the hierarchy: the state in which it is called.
  bool isActiveAndEnabled() const;
  // Asked to be destroyed, itself or with its object; it goes at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }
  // Whether its type overrides a contact hook (see hookMaskOf); when not, calling one is a no-op.
  bool hearsContacts() const { return (hooks_ & kHookContacts) != 0; }

  // Reflection descriptor; null for a type that was never registered.
  const TypeInfo* typeInfo() const;
  std::string typeName() const;

  // Kind checks for the UI hit test, which looks at every component of a canvas
  // tree for each touch; a dynamic_cast there costs type-name compares.
  virtual Graphic* asGraphic() { return nullptr; }
  virtual bool isCanvas() const { return false; }

  // --- hooks --------------------------------------------------------------
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onParticleCollision(GameObject& /*other*/) {}

  // --- delayed calls by operation name (scaled time) ------------------------
  // A name the type has no operation of (or one that takes arguments) is
  // reported as an error event with the nearest name, and nothing is scheduled.
  void invoke(std::string_view op, float delay);
  void invokeRepeating(std::string_view op, float delay, float period);
  void cancelInvoke(std::string_view op);
  void cancelInvoke();  // all of this component's
  bool isInvoking(std::string_view op) const;

  // --- routines ---------------------------------------------------------------
  RoutineHandle startRoutine(Routine routine);
  // Starts the routine operation registered under that name; an empty handle,
  // and an error event, when the type has no such routine.
  RoutineHandle startRoutine(std::string_view name);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Calls a registered operation by name with its arguments, fitted to its
  // parameters (see fitArguments). An unknown name or arguments that do not fit
  // are reported as an error event (near miss, signature) and give false.
  bool call(std::string_view op, std::span<const Value> args);
  bool call(std::string_view op, const Value& arg);
  bool call(std::string_view op);

 private:
  friend class GameObject;
  friend class World;
  friend class Invoker;
  friend class RoutineRunner;
  GameObject* object_ = nullptr;
  mutable const TypeInfo* type_ = nullptr;  // looked up on first use
  std::uint64_t order_ = 0;  // creation order, for start and update order
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // onEnable delivered and not yet matched by onDisable
  bool destroyRequested_ = false;
  bool startQueued_ = false;
  bool hasCalls_ = false;  // given a delayed call at some time; until then the invoker holds none of its
  bool hasRoutines_ = false;  // given a routine at some time; until then the runner holds none of its
  std::vector<Component*>* typeList_ = nullptr;  // the world's index list of its type, which it sits in
};

// Which per-frame hooks T overrides, worked out from the declared member types:
// &T::update names Component::update unless T (or a base between) declares one.
template <class T>
constexpr std::uint8_t hookMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  using Trigger = void (Component::*)(Collider&);
  using Contact = void (Component::*)(const Collision&);
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Trigger> ||
                !std::is_same_v<decltype(&T::onTriggerStay), Trigger> ||
                !std::is_same_v<decltype(&T::onTriggerExit), Trigger> ||
                !std::is_same_v<decltype(&T::onCollisionEnter), Contact> ||
                !std::is_same_v<decltype(&T::onCollisionStay), Contact> ||
                !std::is_same_v<decltype(&T::onCollisionExit), Contact> ||
                !std::is_same_v<decltype(&T::onParticleCollision), void (Component::*)(GameObject&)>)
    mask |= kHookContacts;
  return mask;
}

}  // namespace hover
