/*
 * Keeps one Bullet body in line with the component's settings, inside a physics world or out of
 * one. Setters store a value, clamped where zero or less would do harm, then push it on through
 * applyMassProperties, applyMotionSettings or the shared Motion struct; settingsChanged also tells
 * the world, if there is one. Velocity and sleep state live in the Bullet body, while position and
 * rotation belong to the transform, so teleport has to write both.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

// Stands in while the body has no world; applyMotionSettings takes the world's gravity once world_
// is set.
const btVector3 kDefaultGravity(0, -9.81f, 0);

// A frozen axis gives 0 and a free one 1, to be multiplied into velocities. FreezePlanarXY gives
// (1, 1, 0) for position and (0, 0, 1) for rotation.
btVector3 axisFactor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return {any(c, x) ? 0.0f : 1.0f, any(c, y) ? 0.0f : 1.0f, any(c, z) ? 0.0f : 1.0f};
}

}  // namespace

namespace detail {
BodyState::BodyState()
    : body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &empty, btVector3(1, 1, 1))) {
  // Bullet holds the bare address of link, so a BodyState must stay where it was built.
  body.setUserPointer(&link);
  link.motion = &motion;
  body.setFriction(0.6f);
  // Bullet's own damping stays off because drag is carried in Motion; setting both would slow the
  // body twice.
  body.setDamping(0, 0);
}

BodyState& stateOf(const Rigidbody& b) { return *b.state_; }
}  // namespace detail

// Only the motion settings are applied: the Bullet body is built with mass 1, the default of
// mass_.
Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
  state_->link.body = this;
  applyMotionSettings();
}

// Defined here because the unique_ptr needs the complete BodyState to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { engine().system<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

// --- settings ----------------------------------------------------------------------

void Rigidbody::settingsChanged() {
  if (world_) world_->bodyChanged(*this);
}

// localInertia is per unit mass, so it is scaled here: 0.4 about an axis at mass 5 gives 2.
void Rigidbody::applyMassProperties() {
  btRigidBody& body = state_->body;
  // Read before setMassProps, which changes the static flag itself; setCollisionFlags below then
  // has the last word.
  int flags = body.getCollisionFlags();
  if (kinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // A zero mass marks a body static; a kinematic one must stay movable.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    body.setMassProps(mass_, bt::toBt(state_->localInertia * mass_));
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  body.setCollisionFlags(flags);
  // setMassProps changes only the local inertia, so the world-space tensor has to be worked out
  // again.
  body.updateInertiaTensor();
}

void Rigidbody::applyMotionSettings() {
  btRigidBody& body = state_->body;
  detail::Motion& m = state_->motion;
  m.drag = drag_;
  m.angularDrag = angularDrag_;
  m.maxAngularVelocity = maxAngularVelocity_;
  using C = RigidbodyConstraints;
  m.linearFactor = axisFactor(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
  m.angularFactor = axisFactor(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
  // Bullet applies these factors to forces and impulses but not to velocities set directly, so the
  // velocity setters multiply by Motion's copies.
  body.setLinearFactor(m.linearFactor);
  body.setAngularFactor(m.angularFactor);

  const btVector3 g = world_ ? bt::toBt(world_->gravity()) : kDefaultGravity;
  if (useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(g);
  } else {
    // Without this flag Bullet would give the body the world's gravity again when it is added.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }

  // Sleeping thresholds from the energy per unit mass (e = v² / 2).
  const btScalar v = std::sqrt(2 * std::max(sleepThreshold_, 0.0f));
  // The default threshold 0.005 gives sqrt(0.01) = 0.1, used for both linear and angular speed.
  body.setSleepingThresholds(v, v);
  const bool awakeAlways = kinematic_ || sleepThreshold_ <= 0;
  if (awakeAlways) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
    // Forced, since setActivationState leaves DISABLE_DEACTIVATION in place. The timer restarts so
    // the body must rest for the full time before it sleeps.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
}

void Rigidbody::setMass(float mass) {
  // Bullet takes a mass of 0 as static, so zero and negative values become a tiny mass.
  mass_ = std::max(mass, 1e-7f);
  applyMassProperties();
  applyMotionSettings();
}

void Rigidbody::setDrag(float d) {
  drag_ = std::max(d, 0.0f);
  state_->motion.drag = drag_;
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  state_->motion.angularDrag = angularDrag_;
}

void Rigidbody::setUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  applyMotionSettings();
  // A sleeping body would otherwise hang where it is; switching gravity off needs no waking.
  if (on) wakeUp();
}

void Rigidbody::setIsKinematic(bool on) {
  if (on == kinematic_) return;
  detail::settleTurn(state_->body, state_->turn);  // a freed body keeps the spin it was driven at
  kinematic_ = on;
  applyMassProperties();
  applyMotionSettings();
  // Kinematic and dynamic bodies meet different partners: filtered again.
  settingsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  applyMotionSettings();
  btRigidBody& body = state_->body;
  detail::settleTurn(body, state_->turn);
  // The factors stop only new pushes, so motion already under way on a frozen axis is removed
  // here: (3, 2, 1) under FreezePlanarXY becomes (3, 2, 0). applyMotionSettings must have filled
  // the factors first.
  body.setLinearVelocity(body.getLinearVelocity() * state_->motion.linearFactor);
  body.setAngularVelocity(body.getAngularVelocity() * state_->motion.angularFactor);
  wakeUp();
}

void Rigidbody::setMaxAngularVelocity(float w) {
  maxAngularVelocity_ = std::max(w, 0.0f);
  state_->motion.maxAngularVelocity = maxAngularVelocity_;
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
  if (m == detection_) return;
  detection_ = m;
  settingsChanged();
}

void Rigidbody::setSleepThreshold(float t) {
  sleepThreshold_ = t;
  applyMotionSettings();
}

Vec3 Rigidbody::centerOfMass() const { return explicitCenter_ ? centerOfMass_ : state_->com; }

void Rigidbody::setCenterOfMass(Vec3 local) {
  explicitCenter_ = true;
  centerOfMass_ = local;
  // teleport places the Bullet body by com, so it is updated at once and not left to the world.
  state_->com = local;
  settingsChanged();
}

void Rigidbody::resetCenterOfMass() {
  explicitCenter_ = false;
  settingsChanged();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  // Bullet's pose is the transform's unless something moved the transform since.
  if (state_->inWorld && transform().version() == state_->syncedVersion)
    return bt::fromBt(state_->body.getCenterOfMassPosition());
  return position() + rotation() * centerOfMass();
}

// --- state -------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const { return bt::fromBt(state_->body.getLinearVelocity()); }

void Rigidbody::setVelocity(Vec3 v) {
  if (kinematic_) return;
  state_->body.setLinearVelocity(bt::toBt(v) * state_->motion.linearFactor);
  if (glm::dot(v, v) > 0) wakeUp();
}

// Const, yet it may hand the body over for change, since a const unique_ptr still points to
// mutable state. The turn is settled before the spin is read.
Vec3 Rigidbody::angularVelocity() const {
  detail::settleTurn(state_->body, state_->turn);
  return bt::fromBt(state_->body.getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (kinematic_) return;
  btVector3 v = bt::toBt(w) * state_->motion.angularFactor;
  // Scaled as a whole to keep the axis: (0, 14, 0) with a limit of 7 becomes (0, 7, 0). Frozen
  // axes are already zeroed and do not count toward the length.
  if (v.length() > maxAngularVelocity_) v *= maxAngularVelocity_ / v.length();
  state_->body.setAngularVelocity(v);
  if (glm::dot(w, w) > 0) wakeUp();
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setRotation(Quat q) { teleport(position(), q); }

void Rigidbody::teleport(Vec3 p) { teleport(p, rotation()); }

void Rigidbody::teleport(Vec3 p, Quat q) {
  transform().setPosition(p);
  transform().setRotation(q);
  if (!world_ || !state_->inWorld) return;
  // At once, so queries in this frame see it; a teleport carries no velocity.
  btRigidBody& body = state_->body;
  // Bullet's pose sits at the centre of mass, not the object's origin: p (0, 1, 0) with com (0,
  // 0.5, 0) and no rotation puts it at (0, 1.5, 0).
  body.setCenterOfMassTransform(bt::pose(p + q * state_->com, q));
  state_->link.stillSteps = 0;
  world_->impl_->markSynced(*this);
  if (!state_->alone) world_->impl_->world.updateSingleAabb(&body);
  wakeUp();
}

void Rigidbody::movePosition(Vec3 p) {
  if (kinematic_) transform().setPosition(p);
  else teleport(p);
}

void Rigidbody::moveRotation(Quat q) {
  if (kinematic_) transform().setRotation(q);
  else teleport(position(), q);
}

bool Rigidbody::isSleeping() const { return state_->body.getActivationState() == ISLAND_SLEEPING; }

// Also restarts the sleep timer, so a body woken every step does not fall asleep. A body set never
// to sleep keeps that state.
void Rigidbody::wakeUp() { state_->body.activate(true); }

void Rigidbody::sleep() {
  // A body that may not sleep keeps its velocity too.
  if (state_->body.getActivationState() == DISABLE_DEACTIVATION) return;
  state_->body.setLinearVelocity(btVector3(0, 0, 0));
  state_->body.setAngularVelocity(btVector3(0, 0, 0));
  state_->body.setActivationState(ISLAND_SLEEPING);
}

}  // namespace hover
