#pragma once
// What a component learns of a collision with another collider. Handed to
// onCollisionEnter / Stay / Exit of both objects, each seeing the other side.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"

namespace hover {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0};       // world position
  Vec3 normal{0, 1, 0};  // world, pointing from the other collider toward this side
  float separation = 0;  // negative while the shapes overlap
};

struct Collision {
  Ref<Collider> collider;     // the other collider
  Ref<GameObject> gameObject; // the other collider's object
  Ref<Rigidbody> rigidbody;   // the other's body; empty for a static collider
  // The other's velocity minus this side's, both as they were before the step.
  Vec3 relativeVelocity{0};
  std::vector<ContactPoint> contacts;  // empty on exit

  // The other object's tag; empty when it is gone.
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const { return this->tag() == tag; }
};

}  // namespace hover
