// Building Bullet objects for colliders and bodies as they come, go and change.
// Work is queued by registration and done before the next step or query.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

constexpr btScalar kFriction = 0.6f;

void insertById(std::vector<Collider*>& list, Collider& c) {
  const std::uint32_t id = detail::stateOf(c).id;
  auto at = std::lower_bound(list.begin(), list.end(), id,
                             [](const Collider* x, std::uint32_t v) { return detail::stateOf(*x).id < v; });
  list.insert(at, &c);
}

bool isIdentity(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(q.w()) - 1) < 1e-6f;
}

}  // namespace

void PhysicsWorld::Impl::queue(Collider& c) {
  auto& s = detail::stateOf(c);
  if (s.queued) return;
  s.queued = true;
  pendingColliders.add(c);
}

void PhysicsWorld::Impl::queue(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  s.dirty = true;
  if (s.queued) return;
  s.queued = true;
  pendingBodies.add(b);
}

void PhysicsWorld::Impl::flush() {
  // Binding a joint may send a lone body back to be built into Bullet's world.
  while (!pendingColliders.empty() || !pendingBodies.empty() || !pendingJoints.empty()) {
    // Colliders first: rebinding them decides which bodies change.
    while (!pendingColliders.empty()) {
      std::exchange(pendingColliders, {}).each([&](Collider& c) {
        detail::stateOf(c).queued = false;
        if (c.world_ == &owner) rebind(c);
      });
    }
    std::exchange(pendingBodies, {}).each([&](Rigidbody& b) {
      detail::stateOf(b).queued = false;
      if (b.world_ == &owner && detail::stateOf(b).dirty) rebuild(b);
    });
    // Joints last: they need their bodies built.
    std::exchange(pendingJoints, {}).each([&](Joint& j) {
      detail::stateOf(j).queued = false;
      if (j.world_ == &owner) bindJoint(j);
    });
  }
}

Rigidbody* PhysicsWorld::Impl::ownerOf(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* rb = bodyOn(t->gameObject())) return rb;
  return nullptr;
}

Rigidbody* PhysicsWorld::Impl::bodyOn(const GameObject& go) const {
  for (const auto& comp : go.components())
    if (auto* rb = componentCast<Rigidbody>(comp.get()); rb && rb->world_ == &owner) return rb;
  return nullptr;
}

void PhysicsWorld::Impl::rebind(Collider& c) {
  auto& s = detail::stateOf(c);
  Rigidbody* want = ownerOf(c);
  const bool wantPart = want && !c.isTrigger();
  if (!s.bindDirty && !s.shapeDirty && want == s.owner && wantPart == s.part) return;
  detach(c);
  if (s.shapeDirty || !s.shape) buildShape(c);
  s.bindDirty = false;
  s.owner = want;
  s.part = wantPart;
  s.layer = c.gameObject().layer();
  if (wantPart) {
    insertById(detail::stateOf(*want).parts, c);
    queue(*want);
    return;
  }
  if (want) detail::stateOf(*want).followers.push_back(&c);
  attachOwn(c);
}

void PhysicsWorld::Impl::detach(Collider& c) {
  auto& s = detail::stateOf(c);
  if (s.owner) {
    auto& body = detail::stateOf(*s.owner);
    if (s.part) {
      // Its shape is in the body's: the body leaves until it is rebuilt.
      removeFromWorld(*s.owner);
      std::erase(body.parts, &c);
      queue(*s.owner);
    } else {
      std::erase(body.followers, &c);
    }
  }
  removeFromWorld(c);
  s.owner = nullptr;
  s.part = false;
}

void PhysicsWorld::Impl::buildShape(Collider& c) {
  auto& s = detail::stateOf(c);
  const Vec3 scale = c.transform().lossyScale();
  s.shape = detail::bulletShape(c.shapeAt(scale));
  s.shape->setUserPointer(&c);
  btVector3 lo, hi;
  s.shape->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 extent = hi - lo;
  s.thinnest = std::min({extent.x(), extent.y(), extent.z()});
  s.builtScale = scale;
  s.shapeDirty = false;
}

void PhysicsWorld::Impl::attachOwn(Collider& c) {
  auto& s = detail::stateOf(c);
  if (!s.object) {
    s.object = std::make_unique<btCollisionObject>();
    s.object->setUserPointer(&s.link);
    s.object->setFriction(kFriction);
  }
  s.object->setCollisionShape(s.shape.get());
  s.link.still = s.owner == nullptr;
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.object->setCollisionFlags(flags);
  s.object->setWorldTransform(colliderPose(c));
  s.placedTurn = c.transform().rotation();
  s.syncedVersion = c.transform().version();
  world.addCollisionObject(s.object.get());
  // Still until something moves it; a sleeping body beside it then costs nothing.
  s.object->setActivationState(ISLAND_SLEEPING);
  s.moving = false;
  s.inWorld = true;
  ownColliders.add(c);
}

void PhysicsWorld::Impl::rebuild(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  removeFromWorld(b);
  s.dirty = false;
  btCollisionShape& shape = assembleShape(b);
  s.body.setCollisionShape(&shape);
  applyShapeToBody(b, shape);
  s.body.setCenterOfMassTransform(bodyPose(b));
  // Built where it stands: a kinematic body's velocity is worked out from its last pose,
  // which must not be wherever it stood before (the origin, for a new one).
  s.body.setInterpolationWorldTransform(s.body.getWorldTransform());
  s.link.stillSteps = 0;
  markSynced(b);
  s.alone = canStepAlone(b);
  if (s.alone) loneBodies.add(b);
  else world.addRigidBody(&s.body);
  b.applyMotionSettings();
  s.body.activate(true);
  s.inWorld = true;
}

btCollisionShape& PhysicsWorld::Impl::assembleShape(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  // Parts relative to the body's pose, and the centre of mass they give.
  const btTransform bodyInverse = bt::pose(b.transform().position(), b.transform().rotation()).inverse();
  std::vector<btTransform> rel;
  rel.reserve(s.parts.size());
  btVector3 weighted(0, 0, 0);
  btScalar total = 0;
  for (Collider* p : s.parts) {
    auto& ps = detail::stateOf(*p);
    rel.push_back(bodyInverse * colliderPose(*p));
    const Vec3 sc = glm::abs(ps.builtScale);
    const btScalar w = std::max(p->volume() * sc.x * sc.y * sc.z, 1e-9f);
    weighted += rel.back().getOrigin() * w;
    total += w;
    ps.localVersion = p->transform().version() - b.transform().version();
  }
  s.com = b.explicitCenter_ ? b.centerOfMass_ : total > 0 ? bt::fromBt(weighted / total) : Vec3(0);
  if (s.parts.empty()) return s.empty;

  // One part right at the centre of mass is the body's shape itself.
  const btTransform shift(btQuaternion::getIdentity(), -bt::toBt(s.com));
  if (s.parts.size() == 1 && isIdentity(shift * rel[0])) return *detail::stateOf(*s.parts[0]).shape;
  while (s.compound.getNumChildShapes() > 0) s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);
  for (std::size_t i = 0; i < s.parts.size(); ++i)
    s.compound.addChildShape(shift * rel[i], detail::stateOf(*s.parts[i]).shape.get());
  return s.compound;
}

void PhysicsWorld::Impl::applyShapeToBody(Rigidbody& b, const btCollisionShape& shape) {
  auto& s = detail::stateOf(b);
  btVector3 inertia(1, 1, 1);
  if (!s.parts.empty()) shape.calculateLocalInertia(1, inertia);
  for (int i = 0; i < 3; ++i)
    if (!(inertia[i] > 1e-9f)) inertia[i] = 1;
  s.localInertia = bt::fromBt(inertia);
  b.applyMassProperties();

  // Continuous detection sweeps a sphere of a fraction of the smallest extent.
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 extent = hi - lo;
  const btScalar smallest = s.parts.empty() ? 0 : std::min({extent.x(), extent.y(), extent.z()});
  const bool ccd = b.collisionDetectionMode() != CollisionDetectionMode::Discrete && smallest > 0;
  s.body.setCcdMotionThreshold(ccd ? smallest * 0.5f : 0);
  s.body.setCcdSweptSphereRadius(ccd ? smallest * 0.2f : 0);
}

void PhysicsWorld::Impl::removeFromWorld(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  if (!s.inWorld) return;
  takeOutJoints(b);
  if (s.alone) loneBodies.remove(b);
  else world.removeRigidBody(&s.body);
  s.alone = false;
  s.inWorld = false;
}

void PhysicsWorld::Impl::removeFromWorld(Collider& c) {
  auto& s = detail::stateOf(c);
  if (!s.inWorld) return;
  world.removeCollisionObject(s.object.get());
  ownColliders.remove(c);
  s.inWorld = false;
}

void PhysicsWorld::Impl::refilter(btCollisionObject& object) {
  if (!object.getBroadphaseHandle()) return;  // a lone body: it has no pairs
  const int state = object.getActivationState();
  if (auto* body = btRigidBody::upcast(&object)) {
    world.removeRigidBody(body);
    world.addRigidBody(body);
  } else {
    world.removeCollisionObject(&object);
    world.addCollisionObject(&object);
  }
  object.forceActivationState(state);
}

}  // namespace hover
