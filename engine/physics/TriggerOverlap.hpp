#pragma once
// Bullet's narrowphase for a trigger pair of a sphere and a box, or of two boxes. A trigger
// only needs to know whether the pair touches (its points reach neither the solver nor the
// callbacks), yet Bullet finds its points as for a solid pair: by GJK, and by EPA once the
// sphere's centre is inside the box (a bullet in a sea-bed trigger, a bomb laid on its
// site: every step), or by clipping a box's faces against the other's. Here the same
// shapes are measured directly: the sphere's centre against the box's inner box, less the
// radius and the box's margin (the rounded box Bullet's GJK sees), kept under the
// manifold's reach as Bullet keeps it; two boxes by their separating axes, as Bullet's
// box-box test parts them. Pairs that respond (solid against solid) keep Bullet's own
// algorithms. Internal to the module.

#include "engine/physics/BulletMath.hpp"

namespace hover::detail {

// Registered on a dispatcher for sphere-box pairs, both ways round, and box-box pairs.
// Bullet's own create functions (from the configuration) build the algorithm of a pair
// that responds.
class TriggerOverlaps final : public btCollisionAlgorithmCreateFunc {
 public:
  TriggerOverlaps(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher);
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override;

 private:
  btCollisionConfiguration& config_;  // Bullet's own create functions
};

}  // namespace hover::detail
