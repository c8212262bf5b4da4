#include "game/player/BikeTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/reflect/Describe.hpp"
#include "game/player/Motorcycle.hpp"
#include "game/setpieces/BikeContacts.hpp"

namespace hover::game {

void Motorcycle_Controller::describe(Type<Motorcycle_Controller>& t) {
  t.field("body", &Motorcycle_Controller::body);
  t.field("rider", &Motorcycle_Controller::rider);
  t.field("frontWheel", &Motorcycle_Controller::frontWheel);
  t.field("rearWheel", &Motorcycle_Controller::rearWheel);
  t.field("frontFork", &Motorcycle_Controller::frontFork);
  t.field("rearFork", &Motorcycle_Controller::rearFork);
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
  t.field("crash", &Motorcycle_Controller::crash);
  t.field("crashed", &Motorcycle_Controller::crashed);
  t.field("flip", &Motorcycle_Controller::flip);
  t.field("exhaustParticle", &Motorcycle_Controller::exhaustParticle);
  t.field("IdleAudio", &Motorcycle_Controller::IdleAudio);
  t.field("ThrottleAudio", &Motorcycle_Controller::ThrottleAudio);
  t.field("pitch", &Motorcycle_Controller::pitch);
  t.op("Boost", &Motorcycle_Controller::Boost);
  t.op("Crashed", &Motorcycle_Controller::Crashed);
  t.op("UnFreezeWheels", &Motorcycle_Controller::UnFreezeWheels);
}

void LandRunner::describe(Type<LandRunner>& /*t*/) {}

void CameraController::describe(Type<CameraController>& t) {
  t.field("Target", &CameraController::Target);
  t.field("offset", &CameraController::offset);
  t.field("smoothing", &CameraController::smoothing, atLeast(0));
}

void BodyTrigger::describe(Type<BodyTrigger>& t) { t.field("finish", &BodyTrigger::finish); }

void SendCollisionToParent::describe(Type<SendCollisionToParent>& t) {
  t.field("isFront", &SendCollisionToParent::isFront);
  t.field("contacts", &SendCollisionToParent::contacts);
  t.op("updateCameraPosition", &SendCollisionToParent::updateCameraPosition);
}

void registerBikeTypes(TypeRegistry& types) {
  types.add<Motorcycle_Controller>("Motorcycle_Controller");
  types.add<LandRunner>("LandRunner");
  types.add<CameraController>("CameraController");
  types.add<BodyTrigger>("BodyTrigger");
  types.add<SendCollisionToParent>("SendCollisionToParent");
}

}  // namespace hover::game
