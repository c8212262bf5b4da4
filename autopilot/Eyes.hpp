#pragma once
// What the driver sees: how far the hull can go along a direction before a
// solid, unmoving collider (a wall, land, a pier), and whether its bow is
// pressed on one. It looks with the physics world's segment cast and overlap
// sphere; its own hull, triggers and moving bodies (other craft, shots) are not
// in the way, nor is the goal it drives to.

#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"

namespace hover {
class Engine;
class GameObject;
class Rigidbody;
class Collider;
}  // namespace hover

namespace hover::autopilot {

class Eyes {
 public:
  explicit Eyes(Engine& engine) : engine_(engine) {}

  // The hull looked from: its body and its half width and half length.
  void setHull(Rigidbody& body, Vec2 halfSize);
  // What does not count as in the way (the goal's own colliders); may be null.
  void setGoal(GameObject* goal) { goal_ = Ref<GameObject>(goal); }

  // Free distance, up to `range`, along the horizontal `direction` for the
  // whole width of the hull (three segments: its middle and both sides).
  float clearance(Vec3 direction, float range) const;
  // A solid collider touches the sphere just ahead of the bow.
  bool bowTouching() const;

 private:
  bool inTheWay(const Collider& c) const;
  float freeAlong(Vec3 from, Vec3 direction, float range) const;

  Engine& engine_;
  Ref<Rigidbody> body_;
  Ref<GameObject> goal_;
  Vec2 half_{2, 3.5f};
};

}  // namespace hover::autopilot
