/*
 * Runs a two-wheeled bike as two loops over shared flags. The physics step turns the input flags
 * into wheel and body torques and works out ground contact, while the frame step handles the
 * upside-down flag, engine sound, boost timer and exhaust. Nothing here raises the input flags or
 * the two wheel contact flags, so they must come from the component's users. A crash ends control,
 * which stops both torques and contact tracking. A small axis-driven mover and a follow camera sit
 * beside the bike.
 */
#include "game/player/Motorcycle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/time/Time.hpp"
#include "game/frontend/MenuManager.hpp"

namespace hover::game {
namespace {
constexpr const char* kBikeLayer = "Motorcycle";
constexpr const char* kRagdollLayer = "Ragdoll";
constexpr float kFlipLow = 210, kFlipHigh = 220, kUprightAbove = 320, kUprightBelow = 30;
constexpr float kMinPitch = 1, kMaxPitch = 1.5f, kPitchFall = 2;
constexpr float kIdleVolumeRevving = 0, kThrottleVolumeRevving = 1;
constexpr float kIdleVolumeIdle = 0.2f, kThrottleVolumeIdle = 0.5f;
constexpr float kExhaustRevving = 20, kExhaustIdle = 1;

float spinOf(const Rigidbody& wheel) { return magnitude(wheel.angularVelocity()); }

void setRotationFrozen(Rigidbody& wheel, bool frozen) {
  wheel.setConstraints(frozen ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::None);
}

void setVolume(const Ref<AudioSource>& source, float volume) {
  if (source) source->setVolume(volume);
}
}  // namespace

// Spin is a magnitude, so the limit holds for either direction. A wheel at or above the limit gets
// no more push, but is not slowed either.
Vec3 Motorcycle_Controller::wheelImpulse(float spin, float limit, float push) {
  return spin < limit ? Vec3(0, 0, push) : Vec3(0);
}

float Motorcycle_Controller::rearShare(bool frontGrounded) {
  return frontGrounded ? kFrontGroundedShare : kFrontAirborneShare;
}

// The gap between the two ranges gives hysteresis: 215 sets the flag, 100 or 300 keeps the last
// answer, and 325 or 10 clears it, so wobbling around one angle cannot make it flicker.
bool Motorcycle_Controller::nextFlip(bool flip, float zDegrees) {
  if (zDegrees > kFlipLow && zDegrees < kFlipHigh) return true;
  if (zDegrees > kUprightAbove || zDegrees < kUprightBelow) return false;
  return flip;
}

float Motorcycle_Controller::nextPitch(float last, bool accelerating, float rearSpin, float speed, float dt) {
  const float next = accelerating ? 1 + (rearSpin * rearSpin / speed) * dt : last - kPitchFall * dt;
  return std::clamp(next, kMinPitch, kMaxPitch);
}

// --- setup ----------------------------------------------------------------------------------

void Motorcycle_Controller::awake() {
  Instance = Ref<Motorcycle_Controller>(this);
  UnFreezeWheels();
}

void Motorcycle_Controller::start() {
  clearInput();
  crash = crashed = false;
  isControllable = true;
  if (const Ref<CameraController> camera = followCamera(); camera && body) camera->Target = Ref<Transform>(&body->transform());
  PhysicsWorld& physics = engine().system<PhysicsWorld>();
  const Ref<Collider> bodyCollider = body ? body->gameObject().getComponent<Collider>() : Ref<Collider>();
  for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel}) {
    const Ref<Collider> wheelCollider = wheel ? wheel->gameObject().getComponent<Collider>() : Ref<Collider>();
    if (wheelCollider && bodyCollider) physics.ignoreCollision(*wheelCollider, *bodyCollider);
  }
  // Keeps the ragdoll from pushing against the bike while riding; Crashed switches this pair back
  // on.
  physics.ignoreLayerCollision(kBikeLayer, kRagdollLayer);
  physics.ignoreLayerCollision(kBikeLayer, kBikeLayer);
  // The physics cap on wheel spin has to follow the limit used in drive, or a boost would be held
  // back at the normal speed.
  setWheelLimits(speed);
  // Holds the wheels still until there is input; drive and brakeWheels release the rear wheel
  // before pushing it.
  freezeWheels();
}

void Motorcycle_Controller::clearInput() {
  accelerate = brake = left = right = leftORright = crouch = false;
}

void Motorcycle_Controller::UnFreezeWheels() {
  for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel})
    if (wheel) setRotationFrozen(*wheel, false);
}

void Motorcycle_Controller::freezeWheels() {
  for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel})
    if (wheel) setRotationFrozen(*wheel, true);
}

void Motorcycle_Controller::setWheelLimits(float limit) {
  for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel})
    if (wheel) wheel->setMaxAngularVelocity(limit);
}

Ref<CameraController> Motorcycle_Controller::followCamera() const {
  const Ref<Camera> camera = Camera::main(engine());
  return camera ? camera->gameObject().getComponent<CameraController>() : Ref<CameraController>();
}

// --- physics step -----------------------------------------------------------------------------

void Motorcycle_Controller::fixedUpdate() {
  if (!isControllable) return;
  const float dt = time().deltaTime();
  if (accelerate) drive(dt);
  else if (brake) brakeWheels(dt);
  lean(dt);
  updateContact();
}

// Torques in world axes: the wheels turn about -Z to roll the bike along +X.
void Motorcycle_Controller::drive(float dt) {
  if (!frontWheel || !rearWheel) return;
  // With speed 60, no boost and dt 0.02, the front impulse is -1.2; the rear one is -0.96 with the
  // front wheel down and -0.48 with it up.
  const float limit = speed * BoostAmount;
  frontWheel->addTorque(wheelImpulse(spinOf(*frontWheel), limit, -limit * dt), ForceMode::Impulse);
  setRotationFrozen(*rearWheel, false);
  const float rearPush = -rearShare(frontGround) * limit * dt;
  rearWheel->addTorque(wheelImpulse(spinOf(*rearWheel), limit, rearPush), ForceMode::Impulse);
}

void Motorcycle_Controller::brakeWheels(float dt) {
  if (!frontWheel || !rearWheel) return;
  const float limit = kBrakeShare * speed * BoostAmount;
  setRotationFrozen(*rearWheel, false);
  for (const Ref<Rigidbody>& wheel : {frontWheel, rearWheel})
    wheel->addTorque(wheelImpulse(spinOf(*wheel), limit, limit * dt), ForceMode::Impulse);
}

void Motorcycle_Controller::lean(float dt) {
  if (!body) return;
  const bool grounded = frontGround || rearGround;
  // Left wins when both directions are held. On the ground it also adds a lifting force at the
  // front, which right does not.
  if (left && grounded) {
    body->addTorque(Vec3(0, 0, groundedWeightFactor * dt));
    if (frontWheel) {
      const Vec3 wheel = frontWheel->position();
      const float v = body->speed();
      // The point is at the front wheel but takes the body's z, so the lift does not also tip the
      // bike sideways. The force grows with the square of the speed: strength 15 and dt 0.02 give
      // 30 at speed 10 and 120 at speed 20.
      const Vec3 at(wheel.x, wheel.y - kWheelieDrop, body->position().z);
      body->addForceAtPosition(body->transform().up() * wheelieStrength * v * v * dt, at);
    }
  } else if (left) {
    body->addTorque(Vec3(0, 0, inAirRotationSpeed * dt));
  } else if (right) {
    body->addTorque(Vec3(0, 0, -(grounded ? groundedWeightFactor : inAirRotationSpeed) * dt));
  }
}

void Motorcycle_Controller::updateContact() {
  // One wheel down counts as grounded. The screen is told only when the state changes; both flags
  // start false, so the first step reports whichever state it finds. With no screen present the
  // change is still recorded and is not reported later.
  if (frontGround || rearGround) {
    if (!onGround) {
      onGround = true;
      if (MenuManager* screen = MenuManager::Instance.get()) screen->OnGround();
    }
    inAir = false;
    return;
  }
  if (!inAir) {
    onGround = false;
    if (MenuManager* screen = MenuManager::Instance.get()) screen->OffGround();
  }
  inAir = true;
}

// --- frame ------------------------------------------------------------------------------------

void Motorcycle_Controller::update() {
  const float dt = time().deltaTime();
  if (isControllable) {
    if (body) flip = nextFlip(flip, body->transform().eulerAngles().z);
    updateSound(dt);
    updateBoost(dt);
  } else {
    clearInput();
  }
  if (exhaustParticle) exhaustParticle->setEmissionRate(accelerate ? kExhaustRevving : kExhaustIdle);
}

void Motorcycle_Controller::updateSound(float dt) {
  if (crashed) return silence();
  pitch = nextPitch(pitch, accelerate, rearWheel ? spinOf(*rearWheel) : 0, speed, dt);
  setVolume(IdleAudio, accelerate ? kIdleVolumeRevving : kIdleVolumeIdle);
  setVolume(ThrottleAudio, accelerate ? kThrottleVolumeRevving : kThrottleVolumeIdle);
  if (ThrottleAudio) ThrottleAudio->setPitch(pitch);
}

void Motorcycle_Controller::silence() {
  setVolume(IdleAudio, 0);
  setVolume(ThrottleAudio, 0);
}

void Motorcycle_Controller::updateBoost(float dt) {
  if (BoostAmount <= 1 && SpeedBoostTimer <= 0) return;
  SpeedBoostTimer -= dt;
  if (SpeedBoostTimer <= 0) endBoost();
}

void Motorcycle_Controller::Boost(float amount) {
  if (MenuManager* screen = MenuManager::Instance.get()) screen->PlayBoostSound();
  // A second boost replaces the first and restarts the time; amounts do not add up. An amount of
  // 1.5 at speed 60 lifts the cap to 90 for 2 seconds.
  SpeedBoostTimer = kBoostSeconds;
  BoostAmount = amount;
  setWheelLimits(speed * amount);
}

void Motorcycle_Controller::endBoost() {
  BoostAmount = 1;
  setWheelLimits(speed);
}

// --- crash ------------------------------------------------------------------------------------

void Motorcycle_Controller::Crashed() {
  // Repeated crash reports change nothing, so the rider is thrown and the screen told once until
  // start resets the flag.
  if (crash) return;
  crash = true;
  if (const Ref<CameraController> camera = followCamera()) camera->Target = {};
  releaseRider();
  if (body) body->setConstraints(RigidbodyConstraints::None);
  engine().system<PhysicsWorld>().ignoreLayerCollision(kRagdollLayer, kBikeLayer, false);
  // From here fixedUpdate returns early, so no torque or contact report follows the crash.
  isControllable = false;
  crashed = true;
  if (MenuManager* screen = MenuManager::Instance.get()) screen->Crashed();
  freezeWheels();
  silence();
}

// Every body of the ragdoll goes free; the rider itself is thrown at five times the bike's motion.
void Motorcycle_Controller::releaseRider() {
  if (!rider) return;
  for (const Ref<Rigidbody>& part : rider->gameObject().getComponentsInChildren<Rigidbody>(true)) {
    part->setIsKinematic(false);
    part->setConstraints(RigidbodyConstraints::None);
    part->setInterpolation(RigidbodyInterpolation::Interpolate);
    // A thrown part can cross a thin collider within one step, which continuous detection is there
    // to catch.
    part->setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  }
  if (!body) return;
  rider->setVelocity(kThrowFactor * body->velocity());
  rider->setAngularVelocity(kThrowFactor * body->angularVelocity());
}

// --- helpers ----------------------------------------------------------------------------------

void LandRunner::update() {
  const float v = engine().system<Input>().axis("Vertical");
  transform().setPosition(transform().position() + transform().forward() * v * kSpeed * time().deltaTime());
}

void CameraController::lateUpdate() {
  if (!Target) return;
  const Vec3 goal = Target->position() + offset;
  const float dt = time().deltaTime();
  // Capped at 1 so a long frame lands on the goal instead of overshooting: smoothing 5 covers a
  // tenth of the gap at dt 0.02 and all of it from 0.2 on.
  const float share = smoothing <= 0 ? 1.0f : std::min(1.0f, smoothing * dt);
  transform().setPosition(transform().position() + (goal - transform().position()) * share);
  transform().lookAt(*Target);
}

}  // namespace hover::game
