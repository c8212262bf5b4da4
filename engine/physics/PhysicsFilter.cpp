// Which pairs Bullet may consider, and the motion rules applied in its step.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

detail::ObjectLink* linkOf(const btCollisionObject& object) {
  return static_cast<detail::ObjectLink*>(object.getUserPointer());
}

detail::ObjectLink* linkOf(const btBroadphaseProxy* proxy) {
  return static_cast<detail::ObjectLink*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

}  // namespace

std::span<Collider* const> detail::collidersOf(const btCollisionObject* object) {
  auto* link = static_cast<const detail::ObjectLink*>(object->getUserPointer());
  if (!link) return {};
  if (link->collider) return {&link->collider, 1};
  if (link->body) return detail::stateOf(*link->body).parts;
  return {};
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
  filter.impl = this;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&pairCounter);
  // Bullet re-sorts 1 % of the static tree each step; with many statics at one
  // point its tree is a chain and that costs n² a step. The tree stays as built.
  broadphase.m_fupdates = 0;
  // Static objects are updated when something moves them, not every step.
  world.setForceUpdateAllAabbs(false);
  world.setGravity(btVector3(0, -9.81f, 0));
  dispatcher.setNearCallback(&nearCallback);
  // Parts of one body are told apart by Bullet's compound routines only.
  gCompoundChildShapePairCallback = &childPairAllowed;
  gCompoundCompoundChildShapePairCallback = &childPairAllowed;
}

PhysicsWorld::Impl::~Impl() = default;

bool PhysicsWorld::Impl::allowed(const Collider& a, const Collider& b) const {
  if (&a == &b) return false;
  const detail::ColliderState& sa = detail::stateOf(a);
  const detail::ColliderState& sb = detail::stateOf(b);
  const Rigidbody* oa = sa.owner;
  const Rigidbody* ob = sb.owner;
  if (oa && oa == ob) return false;
  if (oa && ob && !detail::stateOf(*oa).joints.empty() && joinedApart(*oa, *ob)) return false;
  if (!owner.layers_.collide(sa.layer, sb.layer)) return false;
  if (a.isTrigger() || b.isTrigger()) {
    if (!oa && !ob) return false;
  } else {
    const bool dynamicA = oa && !oa->isKinematic();
    const bool dynamicB = ob && !ob->isKinematic();
    if (!dynamicA && !dynamicB) return false;
  }
  return ignored.empty() || ignored.count(ContactTracker::keyOf(sa.id, sb.id)) == 0;
}

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const detail::ObjectLink* l0 = linkOf(p0);
  const detail::ObjectLink* l1 = linkOf(p1);
  if (l0 && l1) {
    // Most candidates at load are two statics: refused before their colliders are read.
    if (l0->still && l1->still) return false;
    if (l0->pairs >= kPairsEach && l1->pairs >= kPairsEach) return false;
  }
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  for (const Collider* a : detail::collidersOf(o0))
    for (const Collider* b : detail::collidersOf(o1))
      if (impl->allowed(*a, *b)) return true;
  return false;
}

btBroadphasePair* PhysicsWorld::Impl::PairCounter::addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  for (const btBroadphaseProxy* p : {p0, p1})
    if (detail::ObjectLink* link = linkOf(p)) ++link->pairs;
  return nullptr;
}

void* PhysicsWorld::Impl::PairCounter::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) {
  for (const btBroadphaseProxy* p : {p0, p1})
    if (detail::ObjectLink* link = linkOf(p)) --link->pairs;
  return nullptr;
}

bool PhysicsWorld::Impl::childPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  const auto* a = static_cast<const Collider*>(s0->getUserPointer());
  const auto* b = static_cast<const Collider*>(s1->getUserPointer());
  if (!a || !b || !a->world_) return true;
  return a->world_->impl_->allowed(*a, *b);
}

namespace {

// How far apart two shapes' world boxes are along the axis that parts them most; below 0
// they overlap.
btScalar boxGap(const btCollisionObject& a, const btCollisionObject& b) {
  btVector3 minA, maxA, minB, maxB;
  a.getCollisionShape()->getAabb(a.getWorldTransform(), minA, maxA);
  b.getCollisionShape()->getAabb(b.getWorldTransform(), minB, maxB);
  btScalar gap = -BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) gap = btMax(gap, btMax(minB[i] - maxA[i], minA[i] - maxB[i]));
  return gap;
}

}  // namespace

bool PhysicsWorld::Impl::triggerPairApart(const btCollisionObject& a, const btCollisionObject& b,
                                          const btManifoldArray& manifolds) {
  // Rounding in the boxes and in the algorithms' own measures stays far below this.
  constexpr btScalar kSlack = 0.01f;
  const btCollisionShape& sa = *a.getCollisionShape();
  const btCollisionShape& sb = *b.getCollisionShape();
  if (sa.isConvex() && sb.isConvex()) {
    // A convex pair's algorithm keeps a point up to its manifold's reach.
    return manifolds.size() == 1 && boxGap(a, b) > manifolds[0]->getContactBreakingThreshold() + kSlack;
  }
  // A compound's algorithm measures only the parts whose boxes meet the other's; one with no
  // part's algorithm alive (none has a manifold) has nothing to refresh or let go.
  const bool compoundAndConvex = (sa.isCompound() && sb.isConvex()) || (sa.isConvex() && sb.isCompound());
  return compoundAndConvex && manifolds.size() == 0 && boxGap(a, b) > kSlack;
}

void PhysicsWorld::Impl::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (pair.m_algorithm && !(a->hasContactResponse() && b->hasContactResponse()) && dispatcher.needsCollision(a, b)) {
    thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    if (triggerPairApart(*a, *b, manifolds)) return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

Collider* detail::colliderOf(const btCollisionObject* object, int childIndex) {
  const auto parts = detail::collidersOf(object);
  if (parts.size() == 1) return parts[0];
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= parts.size()) return nullptr;
  return parts[static_cast<std::size_t>(childIndex)];
}

void detail::applyMotion(btRigidBody& body, const Motion& m, btScalar dt) {
  btVector3 v = body.getLinearVelocity() * m.linearFactor;
  btVector3 w = body.getAngularVelocity() * m.angularFactor;
  if (m.drag > 0) v /= 1 + dt * m.drag;
  if (m.angularDrag > 0) w /= 1 + dt * m.angularDrag;
  const btScalar spin = w.length();
  if (spin > m.maxAngularVelocity) w *= m.maxAngularVelocity / spin;
  body.setLinearVelocity(v);
  body.setAngularVelocity(w);
}

void DynamicsWorld::integrateTransforms(btScalar dt) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    const auto* link = static_cast<const detail::ObjectLink*>(body->getUserPointer());
    if (!link || !link->motion || !body->isActive() || body->isKinematicObject()) continue;
    detail::applyMotion(*body, *link->motion, dt);
  }
  btDiscreteDynamicsWorld::integrateTransforms(dt);
}

void DynamicsWorld::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (!body.isActive()) continue;
    const detail::ObjectLink* link = linkOf(body);
    // A body without a solid part pairs with nothing (the triggers riding it are objects of
    // their own, placed when synced): wherever its box is, no pair comes of it.
    if (link && link->body && detail::stateOf(*link->body).parts.empty()) continue;
    if (!body.isKinematicObject() || !link) {
      updateSingleAabb(&body);
      continue;
    }
    if (link->stillSteps < 2) {
      // Its velocity is this step's move (worked out by saveKinematicState).
      detail::placeBounds(*getBroadphase(), *getDispatcher(), body, body.getLinearVelocity() * stepLength_);
      continue;
    }
    // The same box: Bullet only notes that the body is still among the moving.
    btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    if (detail::keepAmongMoving(*static_cast<btDbvtBroadphase*>(getBroadphase()), proxy)) continue;
    const btVector3 lo = proxy.m_aabbMin, hi = proxy.m_aabbMax;
    getBroadphase()->setAabb(&proxy, lo, hi, getDispatcher());
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar dt) {
  releasePredictiveContacts();
  swept_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    body->setHitFraction(1);
    if (body->getCcdSquareMotionThreshold() != 0) swept_.push_back(body);
  }
  if (!swept_.empty()) createPredictiveContactsInternal(swept_.data(), static_cast<int>(swept_.size()), dt);
}

bool detail::keepAmongMoving(btDbvtBroadphase& broadphase, btBroadphaseProxy& absproxy) {
  auto& proxy = static_cast<btDbvtProxy&>(absproxy);
  // In Bullet's tree of still objects, or (never for its own box) outside its leaf: a real move.
  if (proxy.stage >= btDbvtBroadphase::STAGECOUNT) return false;
  if (!proxy.leaf->volume.Contain(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax))) return false;
  // What Bullet's setAabb does with a box its leaf holds: it counts the call and moves the
  // proxy to the head of this step's list (the tree and the pairs stay as they are).
  ++broadphase.m_updates_call;
  btDbvtProxy*& from = broadphase.m_stageRoots[proxy.stage];
  if (proxy.links[0])
    proxy.links[0]->links[1] = proxy.links[1];
  else
    from = proxy.links[1];
  if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
  btDbvtProxy*& to = broadphase.m_stageRoots[broadphase.m_stageCurrent];
  proxy.stage = broadphase.m_stageCurrent;
  proxy.links[0] = nullptr;
  proxy.links[1] = to;
  if (to) to->links[0] = &proxy;
  to = &proxy;
  return true;
}

void DynamicsWorld::saveKinematicState(btScalar dt) {
  stepLength_ = dt;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.getActivationState() == ISLAND_SLEEPING || !body.isKinematicObject()) continue;
    detail::ObjectLink* link = linkOf(body);
    if (!link || !link->body) {
      body.saveKinematicState(dt);
      continue;
    }
    if (link->stillSteps >= 2) continue;
    detail::saveKinematicMove(body, detail::stateOf(*link->body).turn, dt);
    ++link->stillSteps;
  }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  const auto settle = [](const btCollisionObject* object) {
    if (!object || !object->isKinematicObject()) return;  // most of a manifold's bodies
    const detail::ObjectLink* link = linkOf(*object);
    if (!link || !link->body) return;
    auto& s = detail::stateOf(*link->body);
    detail::settleTurn(s.body, s.turn);
  };
  for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = m_dispatcher1->getManifoldByIndexInternal(i);
    settle(manifold->getBody0());
    settle(manifold->getBody1());
  }
  for (int i = 0; i < m_constraints.size(); ++i) {
    settle(&m_constraints[i]->getRigidBodyA());
    settle(&m_constraints[i]->getRigidBodyB());
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
}

void detail::saveKinematicMove(btRigidBody& body, KinematicTurn& turn, btScalar dt) {
  if (dt == 0) return;
  const btTransform& from = body.getInterpolationWorldTransform();
  const btTransform& to = body.getWorldTransform();
  turn = {from.getBasis(), to.getBasis(), dt, true};
  const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / dt;
  body.setLinearVelocity(velocity);
  body.setInterpolationLinearVelocity(velocity);
  body.setInterpolationWorldTransform(to);
}

void detail::settleTurn(btRigidBody& body, KinematicTurn& turn) {
  if (!turn.pending) return;
  turn.pending = false;
  btVector3 axis;
  btScalar angle;
  btTransformUtil::calculateDiffAxisAngle(btTransform(turn.from), btTransform(turn.to), axis, angle);
  const btVector3 spin = axis * angle / turn.dt;
  body.setAngularVelocity(spin);
  body.setInterpolationAngularVelocity(spin);
}

}  // namespace hover
