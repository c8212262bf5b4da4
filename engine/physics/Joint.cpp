/*
 * Turns the fields of each joint type into a JointSetup, with angles converted from degrees to
 * radians, and enters or removes the joint in the physics world as it is switched on or off. Each
 * setup() reads the fields at the moment it is called.
 */
#include "engine/physics/Joint.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

float radians(float degrees) { return degrees * kPi / 180.0f; }

// Locked: no travel and no spring; limited: within [low, high]; free: low above high.
JointSetup::Axis axisOf(JointMotion motion, float low, float high, float stiffness, float damping) {
  // A default Axis has low and high both 0, which locks it; stiffness and damping are dropped.
  if (motion == JointMotion::Locked) return {};
  JointSetup::Axis a{.low = low, .high = high, .stiffness = stiffness, .damping = damping};
  // Low 1 above high -1 marks the axis free, whatever limits were passed; the spring and damper
  // stay.
  if (motion == JointMotion::Free) a.low = 1, a.high = -1;
  return a;
}

}  // namespace

namespace detail {
JointState& stateOf(const Joint& j) { return *j.state_; }
}  // namespace detail

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}
// Defined here because unique_ptr needs the complete JointState to delete it.
Joint::~Joint() = default;

void Joint::onEnable() { engine().system<PhysicsWorld>().addJoint(*this); }

void Joint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

bool Joint::built() const { return state_->constraint != nullptr; }

JointSetup BallJoint::setup() const { return {.kind = JointSetup::Kind::Ball}; }

JointSetup HingeJoint::setup() const {
  JointSetup s{.kind = JointSetup::Kind::Hinge, .useLimits = useLimits};
  s.axes[3] = {.low = radians(minAngle), .high = radians(maxAngle)};
  return s;
}

JointSetup ConfigurableJoint::setup() const {
  JointSetup s{.kind = JointSetup::Kind::Configurable};
  // A negative limit becomes 0 and so locks the slide; left at -2 it would give low 2 and high -2,
  // which reads as free.
  const float reach = std::max(linearLimit, 0.0f);
  s.axes[0] = axisOf(xMotion, -reach, reach, linearSpring, linearDamper);
  s.axes[1] = axisOf(yMotion, -reach, reach, linearSpring, linearDamper);
  s.axes[2] = axisOf(zMotion, -reach, reach, linearSpring, linearDamper);
  s.axes[3] = axisOf(angularXMotion, radians(lowAngularXLimit), radians(highAngularXLimit), angularSpring, angularDamper);
  s.axes[4] = axisOf(angularYMotion, -radians(angularYLimit), radians(angularYLimit), angularSpring, angularDamper);
  s.axes[5] = axisOf(angularZMotion, -radians(angularZLimit), radians(angularZLimit), angularSpring, angularDamper);
  return s;
}

}  // namespace hover
