#pragma once
// The two-wheeled land vehicle: a body on a front and a rear wheel, driven by
// torque impulses on the wheels, leaned and lifted by torques and a force on
// the body, with a timed boost, engine sounds and an exhaust, and a crash that
// lets the rider go as a free ragdoll. The course screen (MenuManager) owns its
// buttons and hears of its ground contact, boost and crash.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
class AudioSource;
class ParticleSystem;
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class CameraController;

class Motorcycle_Controller : public Component {
 public:
  static inline Ref<Motorcycle_Controller> Instance;

  Ref<Rigidbody> body, rider, frontWheel, rearWheel, frontFork, rearFork;
  float speed = 60;
  float groundedWeightFactor = 20;
  float inAirRotationSpeed = 10;
  float wheelieStrength = 15;
  float BoostAmount = 1;
  float SpeedBoostTimer = 0;
  bool accelerate = false, brake = false, left = false, right = false, leftORright = false, crouch = false;
  bool frontGround = false, rearGround = false;
  bool onGround = false, inAir = false;
  bool isControllable = true;
  bool crash = false, crashed = false;
  bool flip = false;
  Ref<ParticleSystem> exhaustParticle;
  Ref<AudioSource> IdleAudio, ThrottleAudio;
  float pitch = 0;

  static constexpr float kFrontGroundedShare = 0.8f, kFrontAirborneShare = 0.4f;
  static constexpr float kBrakeShare = 0.5f;
  static constexpr float kBoostSeconds = 2;
  static constexpr float kThrowFactor = 5;
  static constexpr float kWheelieDrop = 0.5f;

  // The torque impulse one wheel gets this step: `push` while its spin is below `limit`, else none.
  static Vec3 wheelImpulse(float spin, float limit, float push);
  // The share of the drive the rear wheel gets.
  static float rearShare(bool frontGrounded);
  // Upside down from a z angle in (210, 220) degrees until it is above 320 or below 30.
  static bool nextFlip(bool flip, float zDegrees);
  // Throttle pitch after a frame, clamped to 1..1.5.
  static float nextPitch(float last, bool accelerating, float rearSpin, float speed, float dt);

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

  void Boost(float amount);
  void Crashed();
  void UnFreezeWheels();

  static void describe(Type<Motorcycle_Controller>& t);

 private:
  void clearInput();
  void drive(float dt);
  void brakeWheels(float dt);
  void lean(float dt);
  void updateContact();
  void updateSound(float dt);
  void updateBoost(float dt);
  void endBoost();
  void setWheelLimits(float limit);
  void freezeWheels();
  void releaseRider();
  void silence();
  Ref<CameraController> followCamera() const;
};

// Moves its object along its forward axis by the "Vertical" input.
class LandRunner : public Component {
 public:
  static constexpr float kSpeed = 100;
  void update() override;
  static void describe(Type<LandRunner>& t);
};

// A side-on follow camera: it keeps `offset` from its target, easing toward it,
// and looks at it. Without a target it stays where it is.
class CameraController : public Component {
 public:
  Ref<Transform> Target;
  Vec3 offset{0, 3, -18};
  float smoothing = 5;  // per second; 0 snaps

  void lateUpdate() override;
  static void describe(Type<CameraController>& t);
};

}  // namespace hover::game
