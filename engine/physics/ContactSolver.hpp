#pragma once
// Bullet's sequential impulse solver, with a faster walk over a group that holds contacts
// only. Internal to the physics module.

#include "engine/physics/BulletMath.hpp"

namespace hover {

// Bullet's sequential impulse solver; when a group holds contacts only (no joints, no rolling
// friction, rows in their given order) its rows are walked in one loop of its own, with the
// same arithmetic as Bullet's rows, leaving out a body that no row can move.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
 protected:
  btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                int numConstraints, const btContactSolverInfo& info,
                                btIDebugDraw* debugDrawer) override;
  void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& info,
                                                     btIDebugDraw* debugDrawer) override;

 private:
  bool onlyContacts(int numConstraints, const btContactSolverInfo& info) const;
};

}  // namespace hover
