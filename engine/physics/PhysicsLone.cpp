// Bodies that step alone. A dynamic body with no solid part and no joint (a
// projectile: a trigger riding a body) can touch nothing in Bullet's world:
// its own object has no shape and the triggers riding it are objects of their
// own. In Bullet such a body would still cost a broadphase entry updated each
// step, an island and a pass through the solver; here it takes the same steps
// Bullet takes for a body alone in its island, in the same order, so it moves
// and sleeps exactly as it would there.
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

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
  body.updateDeactivation(dt);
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

void stepAlone(btRigidBody& body, const detail::Motion& motion, btScalar dt) {
  // Bullet's damping is not used (drag is ours, in applyMotion): its factor is 1.
  if (body.isActive()) body.applyGravity();
  if (body.getActivationState() == WANTS_DEACTIVATION) body.setActivationState(ISLAND_SLEEPING);
  if (body.isActive()) {
    solveAlone(body, dt);
    detail::applyMotion(body, motion, dt);
    btTransform next;
    body.predictIntegratedTransform(dt, next);
    body.proceedToTransform(next);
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
    stepAlone(s.body, s.motion, dt);
  });
}

}  // namespace hover
