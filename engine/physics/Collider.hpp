#pragma once
// Base of the collider shapes. A collider on an object with a Rigidbody (its
// own or a parent's) moves with that body; one without is static and follows
// its transform when something moves it. A trigger reports overlaps instead of
// colliding. Disabling a collider takes it out of the simulation.

#include <cstdint>
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

// A collider's shape at its object's scale, for the simulation to build.
struct ColliderShape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0};  // box
  float margin = 0;     // box: Bullet's collision margin, inside the extents
  float radius = 0;     // sphere, capsule
  float length = 0;     // capsule: the straight part between the caps
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
};

class Collider;
class PhysicsWorld;
class Rigidbody;
template <class T>
class Type;
namespace detail {
struct ColliderState;
ColliderState& stateOf(const Collider& c);
}

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void onEnable() override;
  void onDisable() override;

  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool on);
  // Offset of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);

  // The body this collider moves with (its own object's or the nearest parent's).
  Ref<Rigidbody> attachedRigidbody() const;
  // Taking part in the simulation: enabled on an active object.
  bool simulated() const { return world_ != nullptr; }

  // Its shape's box in world space, worked out from its transform (simulated or not).
  void worldBounds(Vec3& lo, Vec3& hi) const;

  // Volume of the unscaled shape, used to place an automatic centre of mass.
  virtual float volume() const = 0;

  static void describe(Type<Collider>& t);

 protected:
  // Shape extents changed: the simulation rebuilds the shape before its next use.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend detail::ColliderState& detail::stateOf(const Collider&);
  // The shape for the given lossy scale of the object; the centre is applied outside.
  virtual ColliderShape shapeAt(Vec3 scale) const = 0;

  bool trigger_ = false;
  Vec3 center_{0};
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace hover
