/*
 * Makes the land vehicle, its sensors and the course pieces known by text names. In the describe
 * functions, field ties a string to a member variable and op ties one to a method;
 * registerBikeTypes then adds the classes themselves under string names. The strings stand apart
 * from the C++ identifiers, so renaming a member in code leaves its string as it was, and whatever
 * refers to a string has to be changed along with it.
 */
#include "game/player/BikeTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/reflect/Describe.hpp"
#include "game/player/Motorcycle.hpp"
#include "game/setpieces/BikeContacts.hpp"
#include "game/setpieces/CoursePieces.hpp"
#include "game/setpieces/TrackAnimations.hpp"

namespace hover::game {

// As a member of the class, describe may also name members that are not public.
void Motorcycle_Controller::describe(Type<Motorcycle_Controller>& t) {
  // A pointer to member names the variable, not one object's value, so the list holds for every
  // instance and reads none of them.
  t.field("body", &Motorcycle_Controller::body);
  t.field("rider", &Motorcycle_Controller::rider);
  t.field("frontWheel", &Motorcycle_Controller::frontWheel);
  t.field("rearWheel", &Motorcycle_Controller::rearWheel);
  t.field("frontFork", &Motorcycle_Controller::frontFork);
  t.field("rearFork", &Motorcycle_Controller::rearFork);
  // This is the one entry in the list that carries a bound; the other fields are given without a
  // limit.
  t.field("speed", &Motorcycle_Controller::speed, atLeast(0));
  t.field("groundedWeightFactor", &Motorcycle_Controller::groundedWeightFactor);
  t.field("inAirRotationSpeed", &Motorcycle_Controller::inAirRotationSpeed);
  t.field("wheelieStrength", &Motorcycle_Controller::wheelieStrength);
  t.field("BoostAmount", &Motorcycle_Controller::BoostAmount);
  t.field("SpeedBoostTimer", &Motorcycle_Controller::SpeedBoostTimer);
  t.field("accelerate", &Motorcycle_Controller::accelerate);
  t.field("brake", &Motorcycle_Controller::brake);
  t.field("left", &Motorcycle_Controller::left);
  t.field("right", &Motorcycle_Controller::right);
  t.field("leftORright", &Motorcycle_Controller::leftORright);
  t.field("crouch", &Motorcycle_Controller::crouch);
  t.field("frontGround", &Motorcycle_Controller::frontGround);
  t.field("rearGround", &Motorcycle_Controller::rearGround);
  t.field("onGround", &Motorcycle_Controller::onGround);
  t.field("inAir", &Motorcycle_Controller::inAir);
  t.field("isControllable", &Motorcycle_Controller::isControllable);
  // crash, crashed and the operation Crashed further down are three separate members, so ending
  // and capital both matter in these strings.
  t.field("crash", &Motorcycle_Controller::crash);
  t.field("crashed", &Motorcycle_Controller::crashed);
  t.field("flip", &Motorcycle_Controller::flip);
  t.field("exhaustParticle", &Motorcycle_Controller::exhaustParticle);
  t.field("IdleAudio", &Motorcycle_Controller::IdleAudio);
  t.field("ThrottleAudio", &Motorcycle_Controller::ThrottleAudio);
  t.field("pitch", &Motorcycle_Controller::pitch);
  // op takes a method where field takes a variable, so the last three entries are things to call,
  // not values to hold.
  t.op("Boost", &Motorcycle_Controller::Boost);
  t.op("Crashed", &Motorcycle_Controller::Crashed);
  t.op("UnFreezeWheels", &Motorcycle_Controller::UnFreezeWheels);
}

// Nothing is described here, so the parameter stays unnamed; the class is still added by name in
// registerBikeTypes.
void LandRunner::describe(Type<LandRunner>& /*t*/) {}

void CameraController::describe(Type<CameraController>& t) {
  t.field("Target", &CameraController::Target);
  t.field("offset", &CameraController::offset);
  // The bound lets zero through, so CameraController has to cope with a smoothing of 0.
  t.field("smoothing", &CameraController::smoothing, atLeast(0));
}

void BodyTrigger::describe(Type<BodyTrigger>& t) { t.field("finish", &BodyTrigger::finish); }

void SendCollisionToParent::describe(Type<SendCollisionToParent>& t) {
  t.field("isFront", &SendCollisionToParent::isFront);
  t.field("contacts", &SendCollisionToParent::contacts);
  t.op("updateCameraPosition", &SendCollisionToParent::updateCameraPosition);
}

// --- course pieces -----------------------------------------------------------------------

void Animation::describe(Type<Animation>& t) { t.field("rotatingcurve", &Animation::rotatingcurve); }
void Animation2::describe(Type<Animation2>& t) {
  t.field("curveleft2", &Animation2::curveleft2);
  t.field("curverot", &Animation2::curverot);
}
void Animation2_3::describe(Type<Animation2_3>& t) { t.field("curveanim", &Animation2_3::curveanim); }
void Animation3::describe(Type<Animation3>& /*t*/) {}
void Animation4::describe(Type<Animation4>& t) { t.field("cubemove", &Animation4::cubemove); }
void Animation5::describe(Type<Animation5>& t) {
  // The numbering starts at 2 in this list; no platform1 is described.
  t.field("platform2", &Animation5::platform2);
  t.field("platform3", &Animation5::platform3);
  t.field("platform4", &Animation5::platform4);
  t.field("platform5", &Animation5::platform5);
}
void Animation6::describe(Type<Animation6>& t) {
  t.field("rotateplanks", &Animation6::rotateplanks);
  t.field("platform1_1", &Animation6::platform1_1);
  t.field("platform1_2", &Animation6::platform1_2);
  t.field("rotateplanks2", &Animation6::rotateplanks2);
  t.field("platform2_1", &Animation6::platform2_1);
  t.field("platform2_2", &Animation6::platform2_2);
  // The three operations are separate entries, and the two that begin with RotatePlanks2 differ
  // just in their last word.
  t.op("RotatePlanks", &Animation6::RotatePlanks);
  t.op("RotatePlanks2Rotate", &Animation6::RotatePlanks2Rotate);
  t.op("RotatePlanks2Move", &Animation6::RotatePlanks2Move);
}
// Like Animation3, these four describe nothing. Each still has its own function, because the
// parameter is a Type of that one class and a shared empty body would not fit them all.
void Animation8::describe(Type<Animation8>& /*t*/) {}
void Animation8_1::describe(Type<Animation8_1>& /*t*/) {}
void Animation8_2::describe(Type<Animation8_2>& /*t*/) {}
void Animation8_3::describe(Type<Animation8_3>& /*t*/) {}

void Fallbridge::describe(Type<Fallbridge>& t) { t.field("Fallingobject", &Fallbridge::Fallingobject); }
void enabellift::describe(Type<enabellift>& t) { t.field("Liftbase", &enabellift::Liftbase); }
void flashobstacle::describe(Type<flashobstacle>& t) {
  t.field("child", &flashobstacle::child);
  // Code that asks for a method by text compiles whether or not the name is listed, so dropping or
  // respelling an entry shows up at run time at the earliest.
  t.op("Active", &flashobstacle::Active);
  t.op("Deactive", &flashobstacle::Deactive);
}

void Falloncollision::describe(Type<Falloncollision>& t) {
  t.field("Fallobj", &Falloncollision::Fallobj);
  t.field("Gear", &Falloncollision::Gear);
  t.field("Axis", &Falloncollision::Axis);
  t.field("Value", &Falloncollision::Value);
  // Only the time has a lower bound; nothing here rules out a negative Value.
  t.field("timetofinish", &Falloncollision::timetofinish, atLeast(0));
}
void Grouprotater::describe(Type<Grouprotater>& t) {
  t.field("Rotateobject", &Grouprotater::Rotateobject);
  t.field("Rotaterparent", &Grouprotater::Rotaterparent);
  t.field("Group1", &Grouprotater::Group1);
  t.field("Group2", &Grouprotater::Group2);
  t.field("Diablecollidergrp", &Grouprotater::Diablecollidergrp);
  t.field("Axis", &Grouprotater::Axis);
  t.field("Rotvalue", &Grouprotater::Rotvalue);
  // The capital T sets this string apart from Falloncollision's timetofinish, so the two are not
  // interchangeable.
  t.field("Timetofinish", &Grouprotater::Timetofinish, atLeast(0));
  t.field("childcircle", &Grouprotater::childcircle);
}

// Each class described above is added here once. A new class needs both its describe and a line
// here, since describe only fills in a Type and does not touch the registry.
void registerBikeTypes(TypeRegistry& types) {
  // The template argument picks the class and the string names it. The compiler does not compare
  // the two, so a mismatched pair would still build.
  types.add<Motorcycle_Controller>("Motorcycle_Controller");
  types.add<LandRunner>("LandRunner");
  types.add<CameraController>("CameraController");
  types.add<BodyTrigger>("BodyTrigger");
  types.add<SendCollisionToParent>("SendCollisionToParent");
  types.add<Animation>("Animation");
  types.add<Animation2>("Animation2");
  types.add<Animation2_3>("Animation2_3");
  types.add<Animation3>("Animation3");
  types.add<Animation4>("Animation4");
  types.add<Animation5>("Animation5");
  types.add<Animation6>("Animation6");
  types.add<Animation8>("Animation8");
  types.add<Animation8_1>("Animation8_1");
  types.add<Animation8_2>("Animation8_2");
  types.add<Animation8_3>("Animation8_3");
  types.add<Fallbridge>("Fallbridge");
  // The lower-case names follow the spelling of the classes; a capitalised form would be a
  // different string.
  types.add<enabellift>("enabellift");
  types.add<flashobstacle>("flashobstacle");
  types.add<Falloncollision>("Falloncollision");
  types.add<Grouprotater>("Grouprotater");
}

}  // namespace hover::game
