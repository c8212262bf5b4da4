#pragma once

#include "engine/physics/Collider.hpp"

namespace hover {

// Scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float volume() const override { return 4.0f / 3.0f * kPi * radius_ * radius_ * radius_; }

  static void describe(Type<SphereCollider>& t);

 private:
  ColliderShape shapeAt(Vec3 scale) const override;
  float radius_ = 0.5f;
};

}  // namespace hover
