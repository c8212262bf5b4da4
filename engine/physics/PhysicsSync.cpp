// Bodies and colliders follow their transforms before a step; dynamic bodies
// write theirs after it. A transform's version tells whether anything moved it.
#include "engine/object/GameObject.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {

btTransform PhysicsWorld::Impl::colliderPose(const Collider& c) const {
  const Transform& t = c.transform();
  const Quat r = t.rotation();
  return bt::pose(t.position() + r * (c.center() * t.lossyScale()), r);
}

btTransform PhysicsWorld::Impl::bodyPose(const Rigidbody& b) const {
  const Transform& t = b.transform();
  const Quat r = t.rotation();
  return bt::pose(t.position() + r * detail::stateOf(b).com, r);
}

void PhysicsWorld::Impl::syncColliders() {
  colliders.each([&](Collider& c) { syncCollider(c); });
}

void PhysicsWorld::Impl::syncCollider(Collider& c) {
  auto& s = detail::stateOf(c);
  if (s.part || !s.inWorld) return;
  if (const int layer = c.gameObject().layer(); layer != s.layer) {
    s.layer = layer;
    refilter(*s.object);
  }
  const std::uint64_t v = c.transform().version();
  if (v == s.syncedVersion) {
    if (s.moving) {
      s.moving = false;
      s.object->setActivationState(ISLAND_SLEEPING);
    }
    return;
  }
  s.syncedVersion = v;
  if (c.transform().lossyScale() != s.builtScale) {
    s.shapeDirty = true;
    rebind(c);
    return;
  }
  s.object->setWorldTransform(colliderPose(c));
  world.updateSingleAabb(s.object.get());
  if (!s.moving) {
    s.moving = true;
    s.object->setActivationState(ACTIVE_TAG);
  }
}

void PhysicsWorld::Impl::syncBodies() {
  bodies.each([&](Rigidbody& b) { syncBody(b); });
}

void PhysicsWorld::Impl::syncBody(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  if (!s.inWorld) return;
  const std::uint64_t v = b.transform().version();
  bool reshape = false, relayer = false;
  for (Collider* p : s.parts) {
    auto& ps = detail::stateOf(*p);
    if (const int layer = p->gameObject().layer(); layer != ps.layer) {
      ps.layer = layer;
      relayer = true;
    }
    // A part on a child object that moved against its body changes the shape.
    if (&p->gameObject() != &b.gameObject() && p->transform().version() - v != ps.localVersion) reshape = true;
    if (v != s.syncedVersion && p->transform().lossyScale() != ps.builtScale) {
      ps.shapeDirty = true;
      ps.bindDirty = true;
      queue(*p);
      reshape = true;
    }
  }
  if (reshape) {
    queue(b);
    flush();
    return;
  }
  if (relayer) refilter(s.body);
  if (v != s.syncedVersion) {
    s.syncedVersion = v;
    if (b.isKinematic()) {
      // Driven: the step works out the velocity from the move.
      s.body.setWorldTransform(bodyPose(b));
    } else {
      s.body.setCenterOfMassTransform(bodyPose(b));
      s.body.activate(true);
      world.updateSingleAabb(&s.body);
    }
  }
  s.previousVelocity = bt::fromBt(s.body.getLinearVelocity());
}

void PhysicsWorld::Impl::writeBack() {
  bool wrote = false;
  bodies.each([&](Rigidbody& b) {
    auto& s = detail::stateOf(b);
    if (!s.inWorld || b.isKinematic() || !s.body.isActive()) return;
    const btTransform& t = s.body.getCenterOfMassTransform();
    const Quat r = bt::fromBt(t.getRotation());
    Transform& tr = b.transform();
    tr.setPosition(bt::fromBt(t.getOrigin()) - r * s.com);
    tr.setRotation(r);
    wrote = true;
  });
  if (!wrote) return;
  // After all writes: a body under another body's object moved with it too.
  bodies.each([](Rigidbody& b) {
    auto& s = detail::stateOf(b);
    if (s.inWorld && !b.isKinematic()) s.syncedVersion = b.transform().version();
  });
}

}  // namespace hover
