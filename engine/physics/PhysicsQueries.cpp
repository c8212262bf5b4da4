// Queries against the simulation as it stands (after pending changes are built).
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

// A collider the query reports: of a wanted layer, a trigger only when asked, not a part of `lookPast`.
bool wanted(const Collider& c, std::uint32_t layerMask, bool includeTriggers, const Rigidbody* lookPast = nullptr) {
  const detail::ColliderState& s = detail::stateOf(c);
  // The layer is checked for validity before it is used as a shift count. With layer 3 and mask 8,
  // 8 >> 3 & 1 is 1, so it passes; mask 4 gives 0.
  return (includeTriggers || !c.isTrigger()) && LayerMatrix::valid(s.layer) && (layerMask >> s.layer & 1u) != 0 &&
         (!lookPast || s.owner != lookPast);
}

// Whether any collider of the proxy's object could be reported. Asked by Bullet
// before its narrow phase, so a trigger or a masked layer the query would drop
// anyway costs no shape test.
bool anyWanted(const btBroadphaseProxy* proxy, std::uint32_t layerMask, bool includeTriggers,
               const Rigidbody* lookPast = nullptr) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  // One object can stand for several colliders (a body's solid parts), so a single wanted one lets
  // it through; the callbacks must still test the very collider that was hit.
  for (const Collider* c : detail::collidersOf(object))
    if (wanted(*c, layerMask, includeTriggers, lookPast)) return true;
  return false;
}

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  std::uint32_t mask = 0;
  bool triggers = true;
  std::vector<Collider*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) && anyWanted(proxy, mask, triggers);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points a small gap apart: a positive distance is a gap, while 0 or less
    // touches or penetrates.
    if (cp.getDistance() > 0) return 0;
    // The probe may come as either side of the pair, so it is told by its address, and the child
    // index is taken from the other side.
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = detail::colliderOf(other, probeFirst ? index1 : index0);
    // Several contact points, or several children, can lead to the same collider; the search keeps
    // it in the list once.
    if (c && wanted(*c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  std::uint32_t mask = 0;
  bool triggers = false;
  const Rigidbody* lookPast = nullptr;
  Collider* hit = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestRayResultCallback::needsCollision(proxy) && anyWanted(proxy, mask, triggers, lookPast);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in the triangle field; -1 stands for a
    // hit without shape info.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = detail::colliderOf(r.m_collisionObject, child);
    // Leaving the fraction as it is keeps the ray's reach, so a dropped collider hides nothing
    // behind it: one dropped at 0.3 still lets a wanted one at 0.6 be found.
    if (!c || !wanted(*c, mask, triggers, lookPast)) return m_closestHitFraction;
    // Bullet reports only hits nearer than the closest accepted so far, so the last one stored is
    // the nearest.
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                                                       bool includeTriggers) {
  std::vector<Ref<Collider>> out;
  // Written as a negation so that a NaN radius gives an empty result too, like zero or a negative
  // one.
  if (!(radius > 0)) return out;
  flush();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::toBt(centre)));
  OverlapCallback cb;
  cb.probe = &probe;
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  impl_->world.contactTest(&probe, cb);
  // Creation order makes the result independent of the order in which Bullet visits the objects.
  std::sort(cb.found.begin(), cb.found.end(),
            [](const Collider* a, const Collider* b) { return detail::stateOf(*a).id < detail::stateOf(*b).id; });
  out.reserve(cb.found.size());
  for (Collider* c : cb.found) out.emplace_back(c);
  return out;
}

bool PhysicsWorld::segmentCast(Vec3 from, Vec3 to, RayHit& hit, std::uint32_t layerMask, bool includeTriggers,
                               const Rigidbody* lookPast) {
  if (from == to) return false;
  flush();
  RayCallback cb(bt::toBt(from), bt::toBt(to));
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  cb.lookPast = lookPast;
  impl_->world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
  // On a miss the caller's hit is left untouched.
  if (!cb.hasHit() || !cb.hit) return false;
  hit.collider = Ref<Collider>(cb.hit);
  hit.point = bt::fromBt(cb.m_hitPointWorld);
  hit.normal = bt::fromBt(cb.m_hitNormalWorld);
  hit.distance = distance(from, hit.point);
  return true;
}

}  // namespace hover
