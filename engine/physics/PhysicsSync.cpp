// Bodies and colliders follow their transforms before a step; dynamic bodies
// write theirs after it. A transform's version tells whether anything moved it.
#include "engine/object/GameObject.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

// A moved collider's box in Bullet's tree reaches this many of its last moves ahead...
constexpr btScalar kMovesAhead = 4;
// ...unless the move was a jump this long or longer (a teleport, not a flight).
constexpr btScalar kLongestStretch = 25;

bool holds(const btBroadphaseProxy& proxy, const btVector3& lo, const btVector3& hi) {
  for (int i = 0; i < 3; ++i)
    if (lo[i] < proxy.m_aabbMin[i] || hi[i] > proxy.m_aabbMax[i]) return false;
  return true;
}

}  // namespace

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
  ownColliders.each([&](Collider& c) { syncCollider(c); });
}

void PhysicsWorld::Impl::syncCollider(Collider& c) {
  auto& s = detail::stateOf(c);
  if (s.part || !s.inWorld) return;
  if (const int layer = c.gameObject().layer(); layer != s.layer) {
    s.layer = layer;
    refilter(*s.object);
  }
  const Transform& t = c.transform();
  const std::uint64_t v = t.version();
  if (v == s.syncedVersion) {
    if (s.moving) {
      s.moving = false;
      s.object->setActivationState(ISLAND_SLEEPING);
    }
    return;
  }
  s.syncedVersion = v;
  if (t.lossyScale() != s.builtScale) {
    s.shapeDirty = true;
    rebind(c);
    return;
  }
  const btVector3 from = s.object->getWorldTransform().getOrigin();
  placeOwnObject(c, t);
  detail::placeBounds(broadphase, dispatcher, *s.object, s.object->getWorldTransform().getOrigin() - from);
  if (!s.moving) {
    s.moving = true;
    s.object->setActivationState(ACTIVE_TAG);
  }
}

void PhysicsWorld::Impl::placeOwnObject(Collider& c, const Transform& t) {
  auto& s = detail::stateOf(c);
  const Quat r = t.rotation();
  // A centre at the object's origin (a projectile's) turns to +0 whatever the turn: the sum is the same.
  const Vec3 offset = c.center() * t.lossyScale();
  const btVector3 at = bt::toBt(t.position() + (bt::sameBits(offset, Vec3(0)) ? offset : r * offset));
  // The basis is worked out from the turn alone: an unchanged turn (a projectile's) keeps it.
  if (bt::sameBits(r, s.placedTurn)) {
    s.object->setWorldTransform(btTransform(s.object->getWorldTransform().getBasis(), at));
    return;
  }
  s.placedTurn = r;
  s.object->setWorldTransform(btTransform(bt::toBt(r), at));
}

void detail::shapeBounds(const btCollisionObject& object, btVector3& lo, btVector3& hi) {
  const btCollisionShape& shape = *object.getCollisionShape();
  if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
    shape.getAabb(object.getWorldTransform(), lo, hi);
    return;
  }
  // A sphere's (a projectile's) as Bullet works it out, without its two virtual calls.
  const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
  const btVector3 extent(r, r, r);
  lo = object.getWorldTransform().getOrigin() - extent;
  hi = object.getWorldTransform().getOrigin() + extent;
}

void detail::placeBounds(btBroadphaseInterface& broadphase, btDispatcher& dispatcher, btCollisionObject& object,
                         const btVector3& moved) {
  btVector3 lo, hi;
  detail::shapeBounds(object, lo, hi);
  // Bullet's reach for contacts, as its own bounds update adds.
  const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= reach;
  hi += reach;
  btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  if (holds(proxy, lo, hi)) {
    // A rider's leaf stays as it is. Any other object is kept among the moving (else Bullet
    // moves it to its tree of still objects, and back at its next move, a removal and an
    // insertion each way); in place where Bullet's call would change nothing more.
    if (Broadphase::isRider(proxy)) return;
    if (detail::keepAmongMoving(static_cast<btDbvtBroadphase&>(broadphase), proxy)) return;
    const btVector3 keptLo = proxy.m_aabbMin, keptHi = proxy.m_aabbMax;
    broadphase.setAabb(&proxy, keptLo, keptHi, &dispatcher);
    return;
  }
  if (moved.length2() < kLongestStretch * kLongestStretch) {
    const btVector3 ahead = moved * kMovesAhead;
    lo.setMin(lo + ahead);
    hi.setMax(hi + ahead);
  }
  broadphase.setAabb(&proxy, lo, hi, &dispatcher);
}

void PhysicsWorld::Impl::syncBodies() {
  sweepers.clear();
  nested.clear();
  bodies.each([&](Rigidbody& b) { syncBody(b); });
}

void PhysicsWorld::Impl::syncBody(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  if (!s.inWorld) return;
  const Transform& t = b.transform();
  const std::uint64_t v = t.version();
  const bool kinematic = b.isKinematic();
  if (!kinematic && t.parent()) nested.push_back(&b);
  if (!s.parts.empty() && syncParts(b, v)) return;
  if (v != s.syncedVersion) {
    if (kinematic)
      placeKinematic(b);
    else
      followDynamic(b);
  }
  if (kinematic) return;  // its velocity is read from Bullet, which works it out from the move
  s.previousVelocity = bt::fromBt(s.body.getLinearVelocity());
  if (b.collisionDetectionMode() != CollisionDetectionMode::Discrete && s.body.isActive()) {
    s.stepStart = s.body.getWorldTransform();
    sweepers.push_back(&b);
  }
}

bool PhysicsWorld::Impl::syncParts(Rigidbody& b, std::uint64_t v) {
  auto& s = detail::stateOf(b);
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
    return true;
  }
  if (relayer) refilter(s.body);
  return false;
}

void PhysicsWorld::Impl::placeKinematic(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  s.syncedVersion = b.transform().version();
  const btTransform pose = bodyPose(b);
  const btTransform& placed = s.body.getWorldTransform();
  // Set again where it stands: still, as if untouched (no new velocity, no new box).
  if (bt::sameBits(pose.getOrigin(), placed.getOrigin()) && bt::sameBits(pose.getBasis(), placed.getBasis())) return;
  // Driven: the step works out the velocity from the move.
  s.body.setWorldTransform(pose);
  s.link.stillSteps = 0;
}

void PhysicsWorld::Impl::followDynamic(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  if (carryVersion(b) != s.syncedCarry) {
    // Moved by its own transform or an object above it that is no body: teleported there.
    markSynced(b);
    s.body.setCenterOfMassTransform(bodyPose(b));
    s.body.activate(true);
    if (!s.alone) world.updateSingleAabb(&s.body);
  } else {
    // Only a body above it moved (a kinematic platform carries it by contact): it stays put.
    placeTransform(b);
  }
}

void PhysicsWorld::Impl::writeBack() {
  bool wrote = false;
  bodies.each([&](Rigidbody& b) {
    auto& s = detail::stateOf(b);
    if (!s.inWorld || b.isKinematic() || !s.body.isActive()) return;
    placeTransform(b);
    wrote = true;
  });
  // A write moves the bodies below it too; a dynamic one is put back where the step left it.
  // Each pass settles at least one more level of nesting.
  for (bool moved = wrote; moved;) {
    moved = false;
    for (Rigidbody* b : nested) {
      auto& s = detail::stateOf(*b);
      if (!s.inWorld || b->isKinematic() || b->transform().version() == s.syncedVersion) continue;
      placeTransform(*b);
      moved = true;
    }
  }
}

void PhysicsWorld::Impl::placeTransform(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  const btTransform& t = s.body.getCenterOfMassTransform();
  Transform& tr = b.transform();
  // Untouched since its last write, from the same basis (a body flying without spin keeps
  // it bit for bit), the transform already holds the turn a write would give.
  const bool sameTurn = tr.version() == s.writtenVersion && bt::sameBits(t.getBasis(), s.writtenBasis);
  if (!sameTurn) {
    s.writtenBasis = t.getBasis();
    s.writtenRotation = bt::fromBt(t.getRotation());
  }
  // The centre of mass turned with the body: the same turn of the same centre, the same offset.
  if (!sameTurn || !bt::sameBits(s.com, s.writtenCom)) {
    s.writtenCom = s.com;
    s.writtenOffset = s.writtenRotation * s.com;
  }
  tr.setPosition(bt::fromBt(t.getOrigin()) - s.writtenOffset);
  if (!sameTurn) tr.setRotation(s.writtenRotation);
  s.writtenVersion = tr.version();
  markSynced(b);
}

void PhysicsWorld::Impl::markSynced(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  s.syncedVersion = b.transform().version();
  s.syncedCarry = carryVersion(b);
}

std::uint64_t PhysicsWorld::Impl::carryVersion(const Rigidbody& b) const {
  // A transform's version is its own count plus its parent's version: a root's is its own.
  if (!b.transform().parent()) return b.transform().version();
  std::uint64_t sum = 0;
  for (const Transform* t = &b.transform(); t; t = t->parent()) {
    if (t != &b.transform() && bodyOn(t->gameObject())) continue;
    sum += t->version() - (t->parent() ? t->parent()->version() : 0);
  }
  return sum;
}

}  // namespace hover
