/*
 * Keeps a collider's place in the simulation in step with its component state: enabling hands it
 * to the physics world, disabling takes it out, and edits in between are reported for as long as
 * world_ is set. Bounds and the attached body can also be worked out from the transforms alone, so
 * they answer for a collider that is not simulated.
 */
#include "engine/physics/Collider.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {
std::uint32_t nextColliderId = 1;
}  // namespace

namespace detail {
ColliderState& stateOf(const Collider& c) { return *c.state_; }
}  // namespace detail

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {
  state_->id = nextColliderId++;
  state_->link.collider = this;
}

// Defined here because the header only forward-declares ColliderState, and unique_ptr needs the
// complete type to delete it.
Collider::~Collider() = default;

void Collider::onEnable() { engine().system<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::setIsTrigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  if (world_) world_->colliderChanged(*this);
}

void Collider::setCenter(Vec3 c) {
  if (c == center_) return;
  center_ = c;
  if (world_) world_->colliderChanged(*this);
}

void Collider::shapeChanged() {
  // Set even outside a world, so a resize made while disabled is not lost.
  state_->shapeDirty = true;
  if (world_) world_->colliderChanged(*this);
}

void Collider::worldBounds(Vec3& lo, Vec3& hi) const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const ColliderShape s = shapeAt(scale);
  Vec3 half = s.kind == ColliderShape::Kind::Box ? s.halfExtents : Vec3(s.radius);
  if (s.kind == ColliderShape::Kind::Capsule) half[s.axis] += s.length * 0.5f;
  const Quat r = t.rotation();
  const glm::mat3 m = glm::mat3_cast(r);
  // Each world axis sums what the rotated local axes reach along it: half extents (2, 1, 1) turned
  // 90 degrees about z give (1, 2, 1).
  const Vec3 extent = glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
  const Vec3 mid = t.position() + r * (center_ * scale);
  lo = mid - extent;
  hi = mid + extent;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  if (world_ && !state_->bindDirty) return Ref<Rigidbody>(state_->owner);
  // Not simulated (yet): the body it would move with.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return {};
}

const std::string& Collision::tag() const {
  static const std::string none;
  const GameObject* go = gameObject.get();
  return go ? go->tag() : none;
}

}  // namespace hover
