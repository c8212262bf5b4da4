#pragma once

#include "engine/physics/Collider.hpp"

namespace hover {

// A cylinder with round caps along one local axis; the height includes the caps.
class CapsuleCollider final : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  float volume() const override;

  static void describe(Type<CapsuleCollider>& t);

 private:
  ColliderShape shapeAt(Vec3 scale) const override;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Direction::Y;
};

}  // namespace hover
