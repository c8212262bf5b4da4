#pragma once

#include "engine/physics/Collider.hpp"

namespace hover {

class BoxCollider final : public Collider {
 public:
  // Full extents in the object's local space.
  Vec3 size() const { return size_; }
  void setSize(Vec3 s);
  float volume() const override { return size_.x * size_.y * size_.z; }

  static void describe(Type<BoxCollider>& t);

 private:
  ColliderShape shapeAt(Vec3 scale) const override;
  Vec3 size_{1};
};

}  // namespace hover
