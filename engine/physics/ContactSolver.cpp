// Bullet's sequential impulse solver with its contact rows walked in one loop.
#include "engine/physics/ContactSolver.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

namespace hover {
namespace {

// A row moves a body unless the body has no mass and the row no turn on it: what the row
// would add to the body's velocity changes is zero, and they start at zero, so they stay
// exactly zero whether it is added or not.
bool pushes(const btSolverBody& body, const btVector3& angularComponent) {
  return body.m_originalBody && !(body.internalGetInvMass().isZero() && angularComponent.isZero());
}

bool isZero(const btMatrix3x3& m) { return m[0].isZero() && m[1].isZero() && m[2].isZero(); }

// A body no row can move (static, or kinematic: no mass and no inertia): its velocity
// changes stay zero for the whole solve.
bool cannotMove(const btSolverBody& body) {
  return !body.m_originalBody ||
         (body.internalGetInvMass().isZero() && isZero(body.m_originalBody->getInvInertiaTensorWorld()));
}

// One side of a row: the body, whether it can move, and its velocity changes (the solve's,
// or the push out of penetrations).
struct Side {
  btSolverBody& body;
  bool still;
  const btVector3& linear;
  const btVector3& angular;
};

// Takes a side's share of the row's speed change from the impulse, as Bullet's row does. A
// still side's changes are zero: taking its share away changes nothing, but for the sign of
// an impulse of zero, or when the row's mass is infinite (0 × ∞).
void takeShare(btScalar& deltaImpulse, const Side& side, const btVector3& normal, const btVector3& turn,
               const btSolverConstraint& c) {
  if (side.still && deltaImpulse != 0 && std::isfinite(c.m_jacDiagABInv)) return;
  deltaImpulse -= (normal.dot(side.linear) + turn.dot(side.angular)) * c.m_jacDiagABInv;
}

// What Bullet's own rows (its scalar build) return: the impulse added, over the row's mass.
btScalar residualOf(btScalar deltaImpulse, const btSolverConstraint& c) {
  return static_cast<btScalar>(deltaImpulse * (1. / c.m_jacDiagABInv));
}

// The impulse a row adds to `applied` from `rhs`, clamped to the row's limits (a contact row
// has no upper one); the same arithmetic, in the same order, as Bullet's row.
template <bool kUpperLimit>
btScalar rowImpulse(btScalar rhs, btScalar& applied, const Side& a, const Side& b, const btSolverConstraint& c) {
  btScalar deltaImpulse = rhs - applied * c.m_cfm;
  takeShare(deltaImpulse, a, c.m_contactNormal1, c.m_relpos1CrossNormal, c);
  takeShare(deltaImpulse, b, c.m_contactNormal2, c.m_relpos2CrossNormal, c);
  const btScalar sum = applied + deltaImpulse;
  if (sum < c.m_lowerLimit) {
    deltaImpulse = c.m_lowerLimit - applied;
    applied = c.m_lowerLimit;
  } else if (kUpperLimit && sum > c.m_upperLimit) {
    deltaImpulse = c.m_upperLimit - applied;
    applied = c.m_upperLimit;
  } else {
    applied = sum;
  }
  return deltaImpulse;
}

// Both sides of a row, with their velocity changes (the solve's, or the push out of
// penetrations: `push`).
struct Sides {
  Side a, b;
};

Sides sidesOf(btAlignedObjectArray<btSolverBody>& pool, const std::vector<char>& still, const btSolverConstraint& c,
              bool push) {
  btSolverBody& a = pool[c.m_solverBodyIdA];
  btSolverBody& b = pool[c.m_solverBodyIdB];
  const bool aStill = still[static_cast<std::size_t>(c.m_solverBodyIdA)] != 0;
  const bool bStill = still[static_cast<std::size_t>(c.m_solverBodyIdB)] != 0;
  if (push)
    return {Side{a, aStill, a.internalGetPushVelocity(), a.internalGetTurnVelocity()},
            Side{b, bStill, b.internalGetPushVelocity(), b.internalGetTurnVelocity()}};
  return {Side{a, aStill, a.internalGetDeltaLinearVelocity(), a.internalGetDeltaAngularVelocity()},
          Side{b, bStill, b.internalGetDeltaLinearVelocity(), b.internalGetDeltaAngularVelocity()}};
}

// A row's impulse on each side it moves: to their velocities, or their pushes.
template <bool kPush>
void apply(const Sides& s, const btSolverConstraint& c, btScalar deltaImpulse) {
  const auto onto = [&](const Side& side, const btVector3& normal, const btVector3& angular) {
    if (side.still || !pushes(side.body, angular)) return;
    if (kPush) side.body.internalApplyPushImpulse(normal * side.body.internalGetInvMass(), angular, deltaImpulse);
    else side.body.internalApplyImpulse(normal * side.body.internalGetInvMass(), angular, deltaImpulse);
  };
  onto(s.a, c.m_contactNormal1, c.m_angularComponentA);
  onto(s.b, c.m_contactNormal2, c.m_angularComponentB);
}

}  // namespace

btScalar ContactSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
  const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
      bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
  still_.resize(static_cast<std::size_t>(m_tmpSolverBodyPool.size()));
  for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) still_[static_cast<std::size_t>(i)] = cannotMove(m_tmpSolverBodyPool[i]);
  return result;
}

template <bool kUpperLimit>
btScalar ContactSolver::solveRow(btSolverConstraint& c) {
  const Sides s = sidesOf(m_tmpSolverBodyPool, still_, c, false);
  btScalar applied = c.m_appliedImpulse;
  const btScalar deltaImpulse = rowImpulse<kUpperLimit>(c.m_rhs, applied, s.a, s.b, c);
  c.m_appliedImpulse = applied;
  apply<false>(s, c, deltaImpulse);
  return residualOf(deltaImpulse, c);
}

btScalar ContactSolver::solvePenetration(btSolverConstraint& c) {
  btScalar deltaImpulse = 0;
  if (c.m_rhsPenetration != 0) {
    const Sides s = sidesOf(m_tmpSolverBodyPool, still_, c, true);
    btScalar applied = c.m_appliedPushImpulse;
    deltaImpulse = rowImpulse<false>(c.m_rhsPenetration, applied, s.a, s.b, c);
    c.m_appliedPushImpulse = applied;
    apply<true>(s, c, deltaImpulse);
  }
  return residualOf(deltaImpulse, c);
}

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
    const btScalar r = solveRow<false>(c);
    residual = btMax(residual, r * r);
  }
  // Friction is bounded by what its contact pushes this time.
  for (int j = 0; j < m_tmpSolverContactFrictionConstraintPool.size(); ++j) {
    btSolverConstraint& f = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
    const btScalar total = m_tmpSolverContactConstraintPool[f.m_frictionIndex].m_appliedImpulse;
    if (!(total > btScalar(0))) continue;
    f.m_lowerLimit = -(f.m_friction * total);
    f.m_upperLimit = f.m_friction * total;
    const btScalar r = solveRow<true>(f);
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
      const btScalar r = solvePenetration(c);
      residual = btMax(residual, r * r);
    }
    if (residual <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1) break;
  }
}

}  // namespace hover
