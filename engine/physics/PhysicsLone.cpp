// Bodies that step alone. A dynamic body with no solid part and no joint (a
// projectile: a trigger riding a body) can touch nothing in Bullet's world:
// its own object has no shape and the triggers riding it are objects of their
// own. In Bullet such a body would still cost a broadphase entry updated each
// step, an island and a pass through the solver; here it takes the same steps
// Bullet takes for a body alone in its island, in the same order, so it moves
// and sleeps exactly as it would there.
#include <bit>
#include <cstdint>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

using bt::sameBits;

bool isStill(const detail::StillTurn& still, const btRigidBody& body, btScalar dt) {
  return still.known && std::bit_cast<std::uint32_t>(still.dt) == std::bit_cast<std::uint32_t>(dt) &&
         sameBits(still.spin, body.getAngularVelocity()) && sameBits(still.invInertia, body.getInvInertiaDiagLocal()) &&
         sameBits(still.basis, body.getWorldTransform().getBasis());
}

// Bullet's move of a step. Its turn (through a quaternion and back) and the inertia in world
// axes depend on the basis, the spin, the step and the inertia only; a body that does not
// spin soon reaches a basis the turn leaves as it is, bit for bit. Once seen, that case is
// spared both: only the origin moves. Every input is compared, so the shortcut cannot go stale.
void moveAlone(btRigidBody& body, detail::StillTurn& still, btScalar dt) {
  if (isStill(still, body, dt)) {
    const btTransform next(body.getWorldTransform().getBasis(),
                           body.getWorldTransform().getOrigin() + body.getLinearVelocity() * dt);
    // What proceedToTransform does, but for the inertia, which the unchanged basis keeps.
    body.setInterpolationWorldTransform(next);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    body.setWorldTransform(next);
    return;
  }
  btTransform next;
  body.predictIntegratedTransform(dt, next);
  still.known = sameBits(next.getBasis(), body.getWorldTransform().getBasis());
  if (still.known) {
    still.basis = next.getBasis();
    still.spin = body.getAngularVelocity();
    still.invInertia = body.getInvInertiaDiagLocal();
    still.dt = dt;
  }
  body.proceedToTransform(next);
}

// Bullet's solver for a body with no contact and no constraint: the forces and
// gravity of the step as impulses, and the implicit gyroscopic term that is its
// bodies' default (none without a spin: a projectile's case, spared the solve).
void solveAlone(btRigidBody& body, btScalar dt) {
  btVector3 turn = body.getTotalTorque() * body.getInvInertiaTensorWorld() * dt;
  if ((body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) && !body.getAngularVelocity().isZero())
    turn += body.computeGyroscopicImpulseImplicit_Body(dt);
  body.setLinearVelocity(body.getLinearVelocity() + body.getTotalForce() * body.getInvMass() * dt);
  body.setAngularVelocity(body.getAngularVelocity() + turn);
}

// Bullet's end of step: a body slow for long enough wants to sleep, and an island
// that wanted to sleep last step sleeps (a lone body is its own island).
void updateActivation(btRigidBody& body, btScalar dt) {
  // Bullet's updateDeactivation, but a body too fast to rest (a projectile's case) is made
  // active at once: Bullet sets its state to 0, and it wants no sleep, so it is made active.
  if (const int state = body.getActivationState(); state != ISLAND_SLEEPING && state != DISABLE_DEACTIVATION) {
    const btScalar linear = body.getLinearSleepingThreshold(), angular = body.getAngularSleepingThreshold();
    if (body.getLinearVelocity().length2() >= linear * linear || body.getAngularVelocity().length2() >= angular * angular) {
      body.setDeactivationTime(0);
      if (state != ACTIVE_TAG) body.setActivationState(ACTIVE_TAG);
      return;
    }
    body.setDeactivationTime(body.getDeactivationTime() + dt);
  }
  if (!body.wantsSleeping()) {
    if (body.getActivationState() != DISABLE_DEACTIVATION) body.setActivationState(ACTIVE_TAG);
    return;
  }
  if (body.getActivationState() == ACTIVE_TAG) body.setActivationState(WANTS_DEACTIVATION);
  if (body.getActivationState() == ISLAND_SLEEPING) {
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
  }
}

void stepAlone(btRigidBody& body, const detail::Motion& motion, detail::StillTurn& still, btScalar dt) {
  // Bullet's damping is not used (drag is ours, in applyMotion): its factor is 1.
  if (body.isActive()) body.applyGravity();
  if (body.getActivationState() == WANTS_DEACTIVATION) body.setActivationState(ISLAND_SLEEPING);
  if (body.isActive()) {
    solveAlone(body, dt);
    detail::applyMotion(body, motion, dt);
    moveAlone(body, still, dt);
  }
  updateActivation(body, dt);
  body.clearForces();
}

}  // namespace

bool PhysicsWorld::Impl::canStepAlone(const Rigidbody& b) {
  const auto& s = detail::stateOf(b);
  return !b.isKinematic() && s.parts.empty() && s.joints.empty();
}

void PhysicsWorld::Impl::stepLoneBodies(btScalar dt) {
  loneBodies.each([&](Rigidbody& b) {
    auto& s = detail::stateOf(b);
    stepAlone(s.body, s.motion, s.stillTurn, dt);
  });
}

}  // namespace hover
