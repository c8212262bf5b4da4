#pragma once
// Bullet's narrowphase for a trigger pair of a sphere and a box. A trigger only needs to
// know whether the pair touches (its points reach neither the solver nor the callbacks),
// yet Bullet finds its points as for a solid pair: by GJK, and by EPA once the sphere's
// centre is inside the box, as it is for a bullet in a sea-bed trigger or a bomb laid on
// its site, every step. Here the same shapes are measured directly: the sphere's centre
// against the box's inner box, less the radius and the box's margin (the rounded box
// Bullet's GJK sees), kept under the manifold's reach as Bullet keeps it. Pairs that
// respond (solid against solid) keep Bullet's own algorithm. Internal to the module.

#include "engine/physics/BulletMath.hpp"

namespace hover::detail {

// Registered on a dispatcher for sphere-box pairs, both ways round. Bullet's own create
// function (from the configuration) builds the algorithm of a pair that responds.
class TriggerOverlaps final : public btCollisionAlgorithmCreateFunc {
 public:
  TriggerOverlaps(btCollisionConfiguration& config, btCollisionDispatcher& dispatcher);
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override;

 private:
  btCollisionAlgorithmCreateFunc* bullets_;  // Bullet's sphere-box function (the same both ways)
};

}  // namespace hover::detail
