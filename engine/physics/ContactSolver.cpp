// Bullet's sequential impulse solver with its contact rows walked in one loop.
#include "engine/physics/ContactSolver.hpp"

namespace hover {
namespace {

// A row moves a body unless the body has no mass and the row no turn on it (a kinematic or
// static body): what the row would add to its velocity changes is zero, and they start at
// zero, so they stay exactly zero whether it is added or not.
bool pushes(const btSolverBody& body, const btVector3& angularComponent) {
  return body.m_originalBody && !(body.internalGetInvMass().isZero() && angularComponent.isZero());
}

// What Bullet's own rows (its scalar build) return: the impulse added, over the row's mass.
btScalar residualOf(btScalar deltaImpulse, const btSolverConstraint& c) {
  return static_cast<btScalar>(deltaImpulse * (1. / c.m_jacDiagABInv));
}

// One row's impulse, clamped to its limits (a contact row has no upper one), and applied to
// both bodies; the same arithmetic, in the same order, as Bullet's row.
template <bool kUpperLimit>
btScalar solveRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& c) {
  btScalar deltaImpulse = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
  const btScalar deltaVel1Dotn = c.m_contactNormal1.dot(a.internalGetDeltaLinearVelocity()) +
                                 c.m_relpos1CrossNormal.dot(a.internalGetDeltaAngularVelocity());
  const btScalar deltaVel2Dotn = c.m_contactNormal2.dot(b.internalGetDeltaLinearVelocity()) +
                                 c.m_relpos2CrossNormal.dot(b.internalGetDeltaAngularVelocity());
  deltaImpulse -= deltaVel1Dotn * c.m_jacDiagABInv;
  deltaImpulse -= deltaVel2Dotn * c.m_jacDiagABInv;
  const btScalar sum = btScalar(c.m_appliedImpulse) + deltaImpulse;
  if (sum < c.m_lowerLimit) {
    deltaImpulse = c.m_lowerLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_lowerLimit;
  } else if (kUpperLimit && sum > c.m_upperLimit) {
    deltaImpulse = c.m_upperLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_upperLimit;
  } else {
    c.m_appliedImpulse = sum;
  }
  if (pushes(a, c.m_angularComponentA))
    a.internalApplyImpulse(c.m_contactNormal1 * a.internalGetInvMass(), c.m_angularComponentA, deltaImpulse);
  if (pushes(b, c.m_angularComponentB))
    b.internalApplyImpulse(c.m_contactNormal2 * b.internalGetInvMass(), c.m_angularComponentB, deltaImpulse);
  return residualOf(deltaImpulse, c);
}

// A contact row's push out of a deep penetration (split impulse), as Bullet's.
btScalar solvePenetration(btSolverBody& a, btSolverBody& b, btSolverConstraint& c) {
  btScalar deltaImpulse = 0;
  if (c.m_rhsPenetration != 0) {
    deltaImpulse = c.m_rhsPenetration - btScalar(c.m_appliedPushImpulse) * c.m_cfm;
    const btScalar deltaVel1Dotn = c.m_contactNormal1.dot(a.internalGetPushVelocity()) +
                                   c.m_relpos1CrossNormal.dot(a.internalGetTurnVelocity());
    const btScalar deltaVel2Dotn = c.m_contactNormal2.dot(b.internalGetPushVelocity()) +
                                   c.m_relpos2CrossNormal.dot(b.internalGetTurnVelocity());
    deltaImpulse -= deltaVel1Dotn * c.m_jacDiagABInv;
    deltaImpulse -= deltaVel2Dotn * c.m_jacDiagABInv;
    const btScalar sum = btScalar(c.m_appliedPushImpulse) + deltaImpulse;
    if (sum < c.m_lowerLimit) {
      deltaImpulse = c.m_lowerLimit - c.m_appliedPushImpulse;
      c.m_appliedPushImpulse = c.m_lowerLimit;
    } else {
      c.m_appliedPushImpulse = sum;
    }
    if (pushes(a, c.m_angularComponentA))
      a.internalApplyPushImpulse(c.m_contactNormal1 * a.internalGetInvMass(), c.m_angularComponentA, deltaImpulse);
    if (pushes(b, c.m_angularComponentB))
      b.internalApplyPushImpulse(c.m_contactNormal2 * b.internalGetInvMass(), c.m_angularComponentB, deltaImpulse);
  }
  return residualOf(deltaImpulse, c);
}

}  // namespace

bool ContactSolver::onlyContacts(int numConstraints, const btContactSolverInfo& info) const {
  constexpr int kReordering = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
  return numConstraints == 0 && m_tmpSolverNonContactConstraintPool.size() == 0 &&
         m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 && (info.m_solverMode & kReordering) == 0;
}

btScalar ContactSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                             btPersistentManifold** manifolds, int numManifolds,
                                             btTypedConstraint** constraints, int numConstraints,
                                             const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
  if (!onlyContacts(numConstraints, info))
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
  btScalar residual = 0;
  if (iteration >= info.m_numIterations) return residual;
  for (int j = 0; j < m_tmpSolverContactConstraintPool.size(); ++j) {
    btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
    const btScalar r = solveRow<false>(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
    residual = btMax(residual, r * r);
  }
  // Friction is bounded by what its contact pushes this time.
  for (int j = 0; j < m_tmpSolverContactFrictionConstraintPool.size(); ++j) {
    btSolverConstraint& f = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
    const btScalar total = m_tmpSolverContactConstraintPool[f.m_frictionIndex].m_appliedImpulse;
    if (!(total > btScalar(0))) continue;
    f.m_lowerLimit = -(f.m_friction * total);
    f.m_upperLimit = f.m_friction * total;
    const btScalar r = solveRow<true>(m_tmpSolverBodyPool[f.m_solverBodyIdA], m_tmpSolverBodyPool[f.m_solverBodyIdB], f);
    residual = btMax(residual, r * r);
  }
  return residual;
}

void ContactSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                                  btPersistentManifold** manifolds, int numManifolds,
                                                                  btTypedConstraint** constraints, int numConstraints,
                                                                  const btContactSolverInfo& info,
                                                                  btIDebugDraw* debugDrawer) {
  if (!onlyContacts(numConstraints, info)) {
    btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    return;
  }
  if (!info.m_splitImpulse) return;
  for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
    btScalar residual = 0;
    for (int j = 0; j < m_tmpSolverContactConstraintPool.size(); ++j) {
      btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
      const btScalar r = solvePenetration(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
      residual = btMax(residual, r * r);
    }
    if (residual <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1) break;
  }
}

}  // namespace hover
