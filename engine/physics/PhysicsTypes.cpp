// Scene fields and script access of the physics components.
#include "engine/physics/PhysicsTypes.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {

// A property pairs a getter with a setter, so a value written from a scene or script passes
// through the same setter that C++ code calls. Entries made with readonly name a getter alone, and
// op entries expose a method to call. The strings are the outside names: changing one breaks the
// scenes and scripts that use it, even though the C++ still compiles.
void Rigidbody::describe(Type<Rigidbody>& t) {
  t.property("mass", &Rigidbody::mass, &Rigidbody::setMass, above(0));  // 0 would make it static
  t.property("drag", &Rigidbody::drag, &Rigidbody::setDrag);
  t.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
  t.property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
  t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
  // Takes RigidbodyConstraints values, whose names registerPhysicsTypes adds; interpolation and
  // collisionDetectionMode below rely on their own enums in the same way.
  t.property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
  t.property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity);
  t.property("interpolation", &Rigidbody::interpolation, &Rigidbody::setInterpolation);
  t.property("collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::setCollisionDetectionMode);
  t.property("sleepThreshold", &Rigidbody::sleepThreshold, &Rigidbody::setSleepThreshold);
  t.property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::setCenterOfMass);
  t.property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
  t.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
  t.property("position", &Rigidbody::position, &Rigidbody::setPosition);
  t.property("rotation", &Rigidbody::rotation, &Rigidbody::setRotation);
  // These three have no setter here: to change what they report, a script goes through other
  // entries, such as velocity, centerOfMass or WakeUp.
  t.readonly("speed", &Rigidbody::speed);
  t.readonly("worldCenterOfMass", &Rigidbody::worldCenterOfMass);
  t.readonly("isSleeping", &Rigidbody::isSleeping);
  t.op("WakeUp", &Rigidbody::wakeUp);
  t.op("Sleep", &Rigidbody::sleep);
  t.op("ResetCenterOfMass", &Rigidbody::resetCenterOfMass);
}

// Holds what the three collider shapes have in common. Each of them pulls it in with base, so an
// entry added here reaches the box, sphere and capsule at once.
void Collider::describe(Type<Collider>& t) {
  t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
  t.property("center", &Collider::center, &Collider::setCenter);
}

void BoxCollider::describe(Type<BoxCollider>& t) {
  t.base<Collider>();
  // The bound lets 0 through, unlike the one on a body's mass, which has to be greater than 0.
  t.property("size", &BoxCollider::size, &BoxCollider::setSize, atLeast(0));
}

void SphereCollider::describe(Type<SphereCollider>& t) {
  t.base<Collider>();
  t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius, atLeast(0));
}

void CapsuleCollider::describe(Type<CapsuleCollider>& t) {
  t.base<Collider>();
  t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius, atLeast(0));
  // Height and radius are bounded separately, so a radius of 2 with a height of 1 meets both
  // bounds.
  t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight, atLeast(0));
  // Carries no range, as its values come from the enum registered as CapsuleDirection: X, Y or Z.
  t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

void Joint::describe(Type<Joint>& t) {
  // Names the required component by string, so the text must match the name under which
  // registerPhysicsTypes adds Rigidbody.
  t.needs("Rigidbody");
  // Joint settings are bound straight to data members, with no setter named, in contrast to the
  // properties of bodies and colliders. The exception is built, which comes from a getter and is
  // read only.
  t.field("connectedBody", &Joint::connectedBody);
  t.field("anchor", &Joint::anchor);
  t.field("axis", &Joint::axis);
  t.field("secondaryAxis", &Joint::secondaryAxis);
  t.field("enableCollision", &Joint::enableCollision);
  t.readonly("built", &Joint::built);
}

// Adds nothing of its own: a ball joint is set up entirely by the entries it takes from Joint.
void BallJoint::describe(Type<BallJoint>& t) { t.base<Joint>(); }

void HingeJoint::describe(Type<HingeJoint>& t) {
  t.base<Joint>();
  t.field("useLimits", &HingeJoint::useLimits);
  // Both angles share one range, half a turn to either side of zero, and each is bounded without
  // regard to the other.
  t.field("minAngle", &HingeJoint::minAngle, between(-180, 180));
  t.field("maxAngle", &HingeJoint::maxAngle, between(-180, 180));
}

void ConfigurableJoint::describe(Type<ConfigurableJoint>& t) {
  t.base<Joint>();
  // The six motions, three for sliding and three for turning, each take a JointMotion: Locked,
  // Limited or Free.
  t.field("xMotion", &ConfigurableJoint::xMotion);
  t.field("yMotion", &ConfigurableJoint::yMotion);
  t.field("zMotion", &ConfigurableJoint::zMotion);
  t.field("angularXMotion", &ConfigurableJoint::angularXMotion);
  t.field("angularYMotion", &ConfigurableJoint::angularYMotion);
  t.field("angularZMotion", &ConfigurableJoint::angularZMotion);
  // One distance stands beside all three sliding motions, whereas the turning motions have
  // separate limits for each axis.
  t.field("linearLimit", &ConfigurableJoint::linearLimit, atLeast(0));
  // X takes a low and a high end, so its range can be lopsided, for example -30 to 60. Y and Z
  // take a single number that starts at 0 and so cannot express that.
  t.field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit, between(-180, 180));
  t.field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit, between(-180, 180));
  // Bullet's middle axis turns at most a quarter turn either way.
  t.field("angularYLimit", &ConfigurableJoint::angularYLimit, between(0, 90));
  t.field("angularZLimit", &ConfigurableJoint::angularZLimit, between(0, 180));
  // Springs and dampers accept 0 but nothing negative, with one pair for sliding and one for
  // turning.
  t.field("linearSpring", &ConfigurableJoint::linearSpring, atLeast(0));
  t.field("linearDamper", &ConfigurableJoint::linearDamper, atLeast(0));
  t.field("angularSpring", &ConfigurableJoint::angularSpring, atLeast(0));
  t.field("angularDamper", &ConfigurableJoint::angularDamper, atLeast(0));
}

void PhysicsSettings::describe(Type<PhysicsSettings>& t) {
  t.field("gravity", &PhysicsSettings::gravity);
  t.field("ignoreLayers", &PhysicsSettings::ignoreLayers);
}

// Adds each enum before the classes with fields of that type, and each base before the classes
// derived from it: Collider ahead of its shapes, Joint ahead of its kinds. Keep to that order when
// adding a type.
void registerPhysicsTypes(TypeRegistry& types) {
  using C = RigidbodyConstraints;
  // Lists single-axis names and combined ones side by side. Every value is read from the C++ enum,
  // so a changed number there needs no edit here, but a new enumerator has no outside name until
  // it is added to this list.
  types.addEnum<C>("RigidbodyConstraints",
                   {{"None", C::None},
                    {"FreezePositionX", C::FreezePositionX},
                    {"FreezePositionY", C::FreezePositionY},
                    {"FreezePositionZ", C::FreezePositionZ},
                    {"FreezeRotationX", C::FreezeRotationX},
                    {"FreezeRotationY", C::FreezeRotationY},
                    {"FreezeRotationZ", C::FreezeRotationZ},
                    {"FreezePosition", C::FreezePosition},
                    {"FreezeRotation", C::FreezeRotation},
                    {"FreezeAll", C::FreezeAll},
                    {"FreezePlanarXY", C::FreezePlanarXY}});
  types.addEnum<RigidbodyInterpolation>("RigidbodyInterpolation", {{"None", RigidbodyInterpolation::None},
                                                                   {"Interpolate", RigidbodyInterpolation::Interpolate},
                                                                   {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
  using D = CollisionDetectionMode;
  types.addEnum<D>("CollisionDetectionMode", {{"Discrete", D::Discrete},
                                              {"Continuous", D::Continuous},
                                              {"ContinuousDynamic", D::ContinuousDynamic},
                                              {"ContinuousSpeculative", D::ContinuousSpeculative}});
  using A = CapsuleCollider::Direction;
  // The outside name differs from the C++ one, which is Direction nested in CapsuleCollider.
  types.addEnum<A>("CapsuleDirection", {{"X", A::X}, {"Y", A::Y}, {"Z", A::Z}});

  // Joint::describe asks for this exact string, so the two must be renamed together.
  types.add<Rigidbody>("Rigidbody");
  types.add<Collider>("Collider");
  types.add<BoxCollider>("BoxCollider");
  types.add<SphereCollider>("SphereCollider");
  types.add<CapsuleCollider>("CapsuleCollider");
  types.add<PhysicsSettings>("PhysicsSettings");
  // Stands ahead of the joints because ConfigurableJoint's motion fields use it.
  types.addEnum<JointMotion>("JointMotion",
                             {{"Locked", JointMotion::Locked}, {"Limited", JointMotion::Limited}, {"Free", JointMotion::Free}});
  types.add<Joint>("Joint");
  types.add<BallJoint>("BallJoint");
  types.add<HingeJoint>("HingeJoint");
  types.add<ConfigurableJoint>("ConfigurableJoint");
}

}  // namespace hover
