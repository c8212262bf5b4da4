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
  state_->shapeDirty = true;
  if (world_) world_->colliderChanged(*this);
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
