#pragma once
// Bullet's sequential impulse solver, with a faster walk over a group that holds contacts
// only. Internal to the physics module.

#include <vector>

#include "engine/physics/BulletMath.hpp"

namespace hover {

// Bullet's sequential impulse solver; when a group holds contacts only (no joints, no rolling
// friction, rows in their given order) its rows are walked in one loop of its own, with the
// same arithmetic as Bullet's rows, leaving out the work on a body that no row can move.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
 protected:
  // Bullet's setup, then which bodies no row can move.
  btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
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
  // A contact or friction row, and a contact row's push out of a penetration.
  template <bool kUpperLimit>
  btScalar solveRow(btSolverConstraint& c);
  btScalar solvePenetration(btSolverConstraint& c);

  std::vector<char> still_;  // per solver body of this group: no row can move it
};

}  // namespace hover
