// Bullet's contact manifolds become collider pairs, then callbacks.
#include "engine/physics/Contacts.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

constexpr std::size_t kMaxPoints = 4;

// A body's velocity as it was before the step (a kinematic one: the step's).
Vec3 velocityBefore(const Collider& c) {
  const Rigidbody* owner = detail::stateOf(c).owner;
  if (!owner) return Vec3(0);
  const auto& s = detail::stateOf(*owner);
  return owner->isKinematic() ? bt::fromBt(s.body.getLinearVelocity()) : s.previousVelocity;
}

}  // namespace

void PhysicsWorld::Impl::collectContacts() {
  contacts.begin(owner.steps_);
  const int manifolds = dispatcher.getNumManifolds();
  manifoldHints.resize(static_cast<std::size_t>(manifolds), 0);
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    // Most objects are one collider: only bodies of several parts need the point's part index.
    Collider* const onlyA = detail::colliderOf(m->getBody0(), -1);
    Collider* const onlyB = detail::colliderOf(m->getBody1(), -1);
    Collider* lastA = nullptr;
    Collider* lastB = nullptr;
    ContactTracker::Pair* pair = nullptr;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      Collider* a = onlyA ? onlyA : detail::colliderOf(m->getBody0(), pt.m_index0);
      Collider* b = onlyB ? onlyB : detail::colliderOf(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      // A manifold's points are one pair of colliders unless a body has several parts.
      if (a != lastA || b != lastB) {
        lastA = a;
        lastB = b;
        pair = &contacts.touch(*a, detail::stateOf(*a).id, *b, detail::stateOf(*b).id, a->isTrigger() || b->isTrigger(),
                               manifoldHints[static_cast<std::size_t>(i)]);
        if (pair->points.empty()) {
          pair->velocityA = velocityBefore(*pair->a);
          pair->velocityB = velocityBefore(*pair->b);
        }
      }
      if (pair->trigger || pair->points.size() >= kMaxPoints) continue;
      // Bullet's normal points from body 1 toward body 0; ours toward pair.a.
      const Vec3 normal = bt::fromBt(pt.m_normalWorldOnB) * (pair->a == a ? 1.0f : -1.0f);
      const Vec3 point = bt::fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      pair->points.push_back({point, normal, pt.getDistance()});
    }
  }
  sweepContinuous();
  events.clear();
  contacts.end(events);
}

void PhysicsWorld::Impl::deliver(const std::vector<ContactTracker::Event>& list, bool teardown) {
  Collision seen;
  for (const ContactTracker::Event& e : list) {
    const ContactTracker::Pair* pair = nullptr;
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? e.a : e.b).get();
      Collider* other = (side == 0 ? e.b : e.a).get();
      if (!self || !other) break;
      if (e.phase != ContactPhase::Exit) {
        // A handler may have ended the pair (disabling a collider) meanwhile.
        pair = contacts.find(e);
        if (!pair) break;
      }
      if (!physics::listens(*self)) continue;
      if (e.trigger) {
        physics::deliverTrigger(e.phase, *self, *other, teardown);
        continue;
      }
      const bool selfIsA = pair && pair->a == self;
      const Vec3 mine = pair ? (selfIsA ? pair->velocityA : pair->velocityB) : Vec3(0);
      const Vec3 theirs = pair ? (selfIsA ? pair->velocityB : pair->velocityA) : Vec3(0);
      physics::describeOther(seen, *other, theirs - mine);
      if (pair) {
        seen.contacts.assign(pair->points.begin(), pair->points.end());
        if (!selfIsA)
          for (ContactPoint& p : seen.contacts) p.normal = -p.normal;
      }
      physics::deliverCollision(e.phase, *self, seen, teardown);
    }
  }
}

void PhysicsWorld::Impl::dropContacts(Collider& c, bool destroyed) {
  std::vector<ContactTracker::Event> exits;
  contacts.drop(detail::stateOf(c).id, exits);
  // A destroyed collider leaves without a word: what touched it is not told it left.
  if (!exits.empty() && !destroyed) deliver(exits, true);
}

}  // namespace hover
