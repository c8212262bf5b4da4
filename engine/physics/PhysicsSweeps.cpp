// Continuous bodies meet the triggers they cross. Bullet's continuous detection
// stops a fast body at solid surfaces only: a projectile that passes a trigger
// (or is one) between two steps never overlaps it at a step. After the step each
// collider of a continuous body is swept from where it began to where it ended,
// and every trigger pair it crossed touches this step, as an overlap would.
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {


// Every collider the swept shape touches on its way, not only the first.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
  std::vector<Collider*>* hits = nullptr;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (Collider* c = detail::colliderOf(r.m_hitCollisionObject, child)) hits->push_back(c);
    return m_closestHitFraction;  // stays 1, so later hits are reported too
  }
};

// Where a part of the body sits in the body's frame (its compound child, or the body itself).
btTransform partOffset(const detail::BodyState& s, std::size_t index) {
  if (s.body.getCollisionShape() != &s.compound) return btTransform::getIdentity();
  return s.compound.getChildTransform(static_cast<int>(index));
}

}  // namespace

void PhysicsWorld::Impl::sweepContinuous() {
  for (Rigidbody* b : sweepers) {
    auto& s = detail::stateOf(*b);
    if (!s.inWorld) continue;
    const btTransform& from = s.stepStart;
    const btTransform& to = s.body.getWorldTransform();
    // A shape that moved no farther than its own smallest extent overlapped, at one step
    // or the next, anything it passed: only faster ones are swept.
    const btScalar travel2 = (to.getOrigin() - from.getOrigin()).length2();
    auto slow = [&](const Collider& c) { return travel2 <= detail::stateOf(c).thinnest * detail::stateOf(c).thinnest; };
    for (std::size_t i = 0; i < s.parts.size(); ++i) {
      if (slow(*s.parts[i])) continue;
      const btTransform offset = partOffset(s, i);
      sweep(*s.parts[i], from * offset, to * offset);
    }
    // A trigger riding the body stands where the body began (synced before the step).
    for (Collider* f : s.followers) {
      auto& fs = detail::stateOf(*f);
      if (!fs.inWorld || slow(*f)) continue;
      const btTransform offset = from.inverse() * fs.object->getWorldTransform();
      sweep(*f, from * offset, to * offset);
    }
  }
}

void PhysicsWorld::Impl::sweep(Collider& c, const btTransform& from, const btTransform& to) {
  auto& s = detail::stateOf(c);
  if (!s.shape || !s.shape->isConvex()) return;
  sweepHits.clear();
  SweepCallback cb;
  cb.hits = &sweepHits;
  world.convexSweepTest(static_cast<const btConvexShape*>(s.shape.get()), from, to, cb);
  std::sort(sweepHits.begin(), sweepHits.end(),
            [](const Collider* x, const Collider* y) { return detail::stateOf(*x).id < detail::stateOf(*y).id; });
  sweepHits.erase(std::unique(sweepHits.begin(), sweepHits.end()), sweepHits.end());
  for (Collider* hit : sweepHits) {
    if (!(c.isTrigger() || hit->isTrigger()) || !allowed(c, *hit)) continue;
    std::size_t hint = 0;
    contacts.touch(c, s.id, *hit, detail::stateOf(*hit).id, true, hint);
  }
}

}  // namespace hover
