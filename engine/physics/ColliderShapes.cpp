// The three shapes, sized by the object's scale.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace hover {
namespace {
// Below this a shape would be degenerate for the collision routines.
constexpr float kMinExtent = 1e-4f;
// Bullet's default margin, shrunk for small shapes so they keep their size.
constexpr float kMargin = 0.04f;

float largest(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

void BoxCollider::setSize(Vec3 s) {
  // An equal value returns early, so assigning the same size again does not mark the shape for a
  // rebuild.
  if (s == size_) return;
  size_ = s;
  shapeChanged();
}

ColliderShape BoxCollider::shapeAt(Vec3 scale) const {
  // The absolute value lets a mirrored (negative) scale give the same box, and the floor keeps a
  // flat or zero-sized one from degenerating.
  const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(kMinExtent));
  // A half extent of 0.5 keeps the full 0.04 margin; one of 0.05 gets 0.01.
  return {.kind = ColliderShape::Kind::Box, .halfExtents = half, .margin = std::min(kMargin, 0.2f * std::min({half.x, half.y, half.z}))};
}

void SphereCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

ColliderShape SphereCollider::shapeAt(Vec3 scale) const {
  // A sphere cannot stretch, so uneven scale uses its largest part: radius 0.5 at scale (1, -3, 2)
  // becomes 1.5.
  return {.kind = ColliderShape::Kind::Sphere, .radius = std::max(std::fabs(radius_) * largest(scale), kMinExtent)};
}

void CapsuleCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  if (h == height_) return;
  height_ = h;
  shapeChanged();
}

void CapsuleCollider::setDirection(Direction d) {
  if (d == direction_) return;
  direction_ = d;
  shapeChanged();
}

float CapsuleCollider::volume() const {
  // A height below twice the radius leaves no straight part, and the volume is then that of a
  // sphere.
  const float cylinder = std::max(0.0f, height_ - 2 * radius_);
  return kPi * radius_ * radius_ * (cylinder + 4.0f / 3.0f * radius_);
}

ColliderShape CapsuleCollider::shapeAt(Vec3 scale) const {
  const int axis = static_cast<int>(direction_);
  const Vec3 s = glm::abs(scale);
  // The radius follows the larger scale of the two axes across the capsule; the scale along it
  // affects only the length.
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float radius = std::max(std::fabs(radius_) * across, kMinExtent);
  // Caps come off after scaling. Radius 0.5 and height 2 along y at scale (2, 3, 1) give radius 1
  // and a straight part of 6 - 2 = 4.
  const float cylinder = std::max(std::fabs(height_) * s[axis] - 2 * radius, 0.0f);
  return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .length = cylinder, .axis = axis};
}

std::unique_ptr<btCollisionShape> detail::bulletShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(bt::toBt(shape.halfExtents));
      // Bullet's box keeps its half extents reduced by the margin and readjusts them here, so the
      // outer size stays the same.
      box->setMargin(shape.margin);
      return box;
    }
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule:
      // Bullet's capsules take the length without the caps, as ColliderShape stores it; the plain
      // class stands along y.
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, shape.length);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, shape.length);
      return std::make_unique<btCapsuleShape>(shape.radius, shape.length);
  }
  return nullptr;
}

}  // namespace hover
