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

// Two boxes (each with its margin: Bullet's box-box test takes them whole) overlap unless
// some axis parts them: a face axis of either, or one of each's edges across the other's.
// As Bullet's test, edge axes allow for rounding (their terms a little wider, their gap a
// little more than nothing).
bool boxesOverlap(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB) {
  constexpr btScalar kEdgeWidening = 1e-5f;
  const btVector3 ha = a.getHalfExtentsWithMargin();
  const btVector3 hb = b.getHalfExtentsWithMargin();
  const btMatrix3x3 r = poseA.getBasis().transposeTimes(poseB.getBasis());  // r[i][j]: a's axis i on b's axis j
  const btVector3 t = poseA.invXform(poseB.getOrigin());                     // b's centre in a's frame
  btScalar across[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) across[i][j] = std::fabs(r[i][j]);
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) - (ha[i] + hb[0] * across[i][0] + hb[1] * across[i][1] + hb[2] * across[i][2]) > 0) return false;
  for (int j = 0; j < 3; ++j) {
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) - (hb[j] + ha[0] * across[0][j] + ha[1] * across[1][j] + ha[2] * across[2][j]) > 0) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar reachA = ha[i1] * (across[i2][j] + kEdgeWidening) + ha[i2] * (across[i1][j] + kEdgeWidening);
      const btScalar reachB = hb[j1] * (across[i][j2] + kEdgeWidening) + hb[j2] * (across[i][j1] + kEdgeWidening);
      const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(along) - (reachA + reachB) > SIMD_EPSILON) return false;
    }
  }
  return true;
}

// A trigger pair's one point, when they touch. Each keeps its manifold as the algorithm
// Bullet would use for the pair keeps it, so manifolds keep Bullet's order; a compound's
// part shares its compound's when it has one.
class TriggerOverlap : public btActivatingCollisionAlgorithm {
 public:
  ~TriggerOverlap() override {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // triggers take no part in Bullet's continuous detection
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 protected:
  TriggerOverlap(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                 const btCollisionObjectWrapper* b)
      : btActivatingCollisionAlgorithm(ci, a, b), manifold_(ci.m_manifold) {}

  void makeManifold(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    if (manifold_) return;
    manifold_ = m_dispatcher->getNewManifold(a.getCollisionObject(), b.getCollisionObject());
    ownManifold_ = true;
  }

  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
};

// Bullet's convex algorithm makes its manifold on its first pass.
class SphereBoxOverlap final : public TriggerOverlap {
 public:
  SphereBoxOverlap(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                   const btCollisionObjectWrapper* b)
      : TriggerOverlap(ci, a, b) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* out) override {
    makeManifold(*a, *b);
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
};

// Bullet's box-box algorithm makes its manifold when it is made, if the pair needs one.
class BoxBoxOverlap final : public TriggerOverlap {
 public:
  BoxBoxOverlap(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                const btCollisionObjectWrapper* b)
      : TriggerOverlap(ci, a, b) {
    if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) makeManifold(*a, *b);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* out) override {
    if (!manifold_) return;
    out->setPersistentManifold(manifold_);
    const auto& boxA = *static_cast<const btBoxShape*>(a->getCollisionShape());
    const auto& boxB = *static_cast<const btBoxShape*>(b->getCollisionShape());
    if (boxesOverlap(boxA, a->getWorldTransform(), boxB, b->getWorldTransform())) {
      // One point stands for the overlap (a trigger reads no more): b's centre, no gap.
      const btVector3 apart = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
      const btVector3 normal = apart.fuzzyZero() ? btVector3(0, 1, 0) : apart.normalized();
      out->addContactPoint(normal, b->getWorldTransform().getOrigin(), 0);
    }
    if (ownManifold_) out->refreshContactPoints();
  }
};

// The dispatcher hands out algorithms from a pool sized for Bullet's own.
static_assert(sizeof(SphereBoxOverlap) <= sizeof(btConvexConvexAlgorithm));
static_assert(sizeof(BoxBoxOverlap) <= sizeof(btConvexConvexAlgorithm));

template <class Algorithm>
btCollisionAlgorithm* make(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                           const btCollisionObjectWrapper* b) {
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
  return new (memory) Algorithm(ci, a, b);
}

}  // namespace

TriggerOverlaps::TriggerOverlaps(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher)
    : config_(config) {
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, this);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* TriggerOverlaps::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                const btCollisionObjectWrapper* a,
                                                                const btCollisionObjectWrapper* b) {
  const int typeA = a->getCollisionShape()->getShapeType();
  const int typeB = b->getCollisionShape()->getShapeType();
  // A collider that becomes or stops being a trigger is put into the world again, so a
  // pair keeps its kind for as long as it lives.
  if (responds(*a) && responds(*b)) return config_.getCollisionAlgorithmCreateFunc(typeA, typeB)->CreateCollisionAlgorithm(ci, a, b);
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) return make<BoxBoxOverlap>(ci, a, b);
  return make<SphereBoxOverlap>(ci, a, b);
}

}  // namespace hover::detail
