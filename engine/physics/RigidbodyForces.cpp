// Forces and torques in the four modes, explosions and point velocities.
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

// The world-space inertia tensor applied to a vector: R · diag(I) · Rᵀ · v.
btVector3 inertiaTimes(const btRigidBody& body, const btVector3& v) {
  const btMatrix3x3& r = body.getWorldTransform().getBasis();
  // The basis is a pure rotation, so its transpose is its inverse. The product of two btVector3 is
  // per component, which serves as the diagonal tensor.
  return r * ((r.transpose() * v) * body.getLocalInertia());
}

}  // namespace

// The common path of the linear pushes. relPos is the offset from the centre of mass in world
// axes; off centre, the push also turns the body.
void Rigidbody::applyForce(Vec3 f, Vec3 relPos, bool atCentre, ForceMode mode) {
  if (kinematic_) return;
  btRigidBody& body = state_->body;
  btVector3 force = bt::toBt(f);
  const btVector3 rel = bt::toBt(relPos);
  // Bullet divides by mass, so these modes multiply by it first: a VelocityChange of 3 at mass 2
  // is an impulse of 6, which gives 3 again.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= mass_;
  const bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  if (continuous) {
    if (atCentre) body.applyCentralForce(force);
    else body.applyForce(force, rel);
  } else {
    if (atCentre) body.applyCentralImpulse(force);
    else body.applyImpulse(force, rel);
  }
  wakeUp();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) { applyForce(force, Vec3(0), true, mode); }

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  applyForce(force, worldPoint - worldCenterOfMass(), false, mode);
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
  if (kinematic_) return;
  btRigidBody& body = state_->body;
  const btVector3 torque = bt::toBt(t);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(torque); break;
    // Multiplying by the inertia cancels Bullet's division by it, leaving the angular acceleration
    // asked for.
    case ForceMode::Acceleration: body.applyTorque(inertiaTimes(body, torque)); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(torque); break;
    case ForceMode::VelocityChange:
      // Set directly, past Bullet's own factor, so frozen axes are masked here.
      body.setAngularVelocity(body.getAngularVelocity() + torque * state_->motion.angularFactor);
      break;
  }
  wakeUp();
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) { addTorque(rotation() * localTorque, mode); }

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  const std::int64_t step = world_ ? world_->stepCount() : -1;
  LastExplosion& last = lastExplosion_;
  if (last.step == step && last.centre == centre && last.radius == radius && last.force == force) return;
  // Recorded before the range test, so repeats of an explosion out of reach return early as well.
  last = {step, centre, radius, force};

  const Vec3 com = worldCenterOfMass();
  const float dist = distance(com, centre);
  if (radius > 0 && dist >= radius) return;
  // Force 50 at distance 4 with radius 10 gives 50 * 0.6 = 30. The distance is to the true centre;
  // only the direction uses the lowered one.
  const float falloff = radius > 0 ? 1 - dist / radius : 1;
  Vec3 dir = normalizedOrZero(com - (centre - axis::up * upwardsModifier));
  // With the centre of mass exactly on the lowered centre there is no direction, so the push goes
  // up.
  if (dir == Vec3(0)) dir = axis::up;
  addForce(dir * (force * falloff), mode);
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
  detail::settleTurn(state_->body, state_->turn);
  // Despite its name, Bullet's call takes an offset in world axes and adds spin × offset: velocity
  // (1, 0, 0), spin (0, 0, 2) and offset (0, 1, 0) give (-1, 0, 0).
  return bt::fromBt(state_->body.getVelocityInLocalPoint(bt::toBt(worldPoint - worldCenterOfMass())));
}

void Rigidbody::pointVelocities(std::span<const Vec3> worldPoints, std::span<Vec3> out) const {
  detail::settleTurn(state_->body, state_->turn);
  const Vec3 com = worldCenterOfMass();
  for (std::size_t i = 0; i < worldPoints.size(); ++i)
    out[i] = bt::fromBt(state_->body.getVelocityInLocalPoint(bt::toBt(worldPoints[i] - com)));
}

void Rigidbody::addForcesAtPositions(std::span<const Vec3> forces, std::span<const Vec3> worldPoints) {
  if (kinematic_ || forces.empty()) return;
  // One lookup serves the whole loop, because applyForce only gathers force and torque and does
  // not move the body.
  const Vec3 com = worldCenterOfMass();
  for (std::size_t i = 0; i < forces.size(); ++i)
    state_->body.applyForce(bt::toBt(forces[i]), bt::toBt(worldPoints[i] - com));
  wakeUp();
}

Vec3 Rigidbody::relativePointVelocity(Vec3 localPoint) const {
  return pointVelocity(transform().transformPoint(localPoint));
}

}  // namespace hover
