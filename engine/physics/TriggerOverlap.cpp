#include "engine/physics/TriggerOverlap.hpp"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <cmath>

namespace hover::detail {
namespace {

bool responds(const btCollisionObjectWrapper& w) { return w.getCollisionObject()->hasContactResponse(); }

// Where a sphere's centre stands against a box's rounded surface.
struct Gap {
  btScalar distance;   // below 0: overlapping by that much
  btVector3 normal;    // world, from the box toward the sphere
  btVector3 onBox;     // the nearest point of the box's rounded surface, world
};

Gap measure(const btSphereShape& sphere, const btVector3& centre, const btBoxShape& box, const btTransform& boxPose) {
  const btVector3 local = boxPose.invXform(centre);
  const btVector3 inner = box.getHalfExtentsWithoutMargin();
  btVector3 nearest = local;
  nearest.setMax(-inner);
  nearest.setMin(inner);
  const btVector3 away = local - nearest;
  const btScalar reach = sphere.getRadius() + box.getMargin();
  btVector3 normal;
  btScalar distance;
  if (away.length2() > 0) {
    const btScalar length = away.length();
    normal = away / length;
    distance = length - reach;
  } else {
    // The centre is inside the inner box: out through the nearest face.
    int axis = 0;
    btScalar least = inner[0] - std::fabs(local[0]);
    for (int i = 1; i < 3; ++i) {
      if (const btScalar room = inner[i] - std::fabs(local[i]); room < least) {
        least = room;
        axis = i;
      }
    }
    normal.setZero();
    normal[axis] = local[axis] < 0 ? -1 : 1;
    nearest[axis] = normal[axis] * inner[axis];
    distance = -least - reach;
  }
  return {distance, boxPose.getBasis() * normal, boxPose * (nearest + normal * box.getMargin())};
}

// A trigger pair's one point, when they touch. Its manifold is made on the first pass
// (as Bullet's convex algorithm makes it), so manifolds keep Bullet's order; a compound's
// part shares its compound's.
class SphereBoxOverlap final : public btActivatingCollisionAlgorithm {
 public:
  SphereBoxOverlap(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                   const btCollisionObjectWrapper* b)
      : btActivatingCollisionAlgorithm(ci, a, b), manifold_(ci.m_manifold) {}
  ~SphereBoxOverlap() override {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* out) override {
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
      ownManifold_ = true;
    }
    out->setPersistentManifold(manifold_);
    const bool sphereFirst = a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& s = sphereFirst ? *a : *b;
    const btCollisionObjectWrapper& x = sphereFirst ? *b : *a;
    const auto& sphere = *static_cast<const btSphereShape*>(s.getCollisionShape());
    const btVector3& centre = s.getWorldTransform().getOrigin();
    const Gap gap = measure(sphere, centre, *static_cast<const btBoxShape*>(x.getCollisionShape()), x.getWorldTransform());
    // Farther than the manifold keeps a point: none, as Bullet would keep none. The point
    // is given on b, with b's normal toward a.
    if (gap.distance <= manifold_->getContactBreakingThreshold()) {
      if (sphereFirst) out->addContactPoint(gap.normal, gap.onBox, gap.distance);
      else out->addContactPoint(-gap.normal, centre - gap.normal * sphere.getRadius(), gap.distance);
    }
    if (ownManifold_) out->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // triggers take no part in Bullet's continuous detection
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
};

// The dispatcher hands out algorithms from a pool sized for Bullet's own.
static_assert(sizeof(SphereBoxOverlap) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

TriggerOverlaps::TriggerOverlaps(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher)
    : bullets_(config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)) {
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* TriggerOverlaps::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                const btCollisionObjectWrapper* a,
                                                                const btCollisionObjectWrapper* b) {
  // A collider that becomes or stops being a trigger is put into the world again, so a
  // pair keeps its kind for as long as it lives.
  if (responds(*a) && responds(*b)) return bullets_->CreateCollisionAlgorithm(ci, a, b);
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxOverlap));
  return new (memory) SphereBoxOverlap(ci, a, b);
}

}  // namespace hover::detail
