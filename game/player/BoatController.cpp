// The drive: controls read each frame, force and torques each physics step.
#include "game/player/BoatController.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {
// Only the sign of v counts, not its size. With the defaults a step is 100 × 0.005 = 0.5, so a
// drive of 0 takes about 200 calls to reach 100. The limit is tested before the step is added, so
// the result can pass it by less than one step.
float BoatController::nextAccel(float accel, float v, float step, float accelBreak, float finalSpeed) {
  if (v > 0) {
    if (accel < finalSpeed) accel += step;
  } else if (v == 0) {
    // A positive drive loses a step; one that then dips below zero gets it back.
    if (accel > 0) accel -= step;
    // Deliberately tested after the line above, not as its else: with a step of 0.5, a drive of
    // 0.3 goes to −0.2 and back to 0.3.
    if (accel < 0) accel += step;
  } else if (v < 0) {
    // Reverse takes two steps at a time, also while the drive is still forward: at 1 per call, 100
    // comes down to zero in about 100 calls.
    if (accel > -accelBreak) accel -= 2 * step;
  }
  return accel;
}

// For example 350 is read as −10; with a target of 70 and a frame of 0.02 s it moves a fifth of
// the 80 degrees, to 6.
float BoatController::easedAngle(float degrees, float target, float deltaTime) {
  const float a = degrees > 180 ? degrees - 360 : degrees;
  return a + std::min(10 * deltaTime, 1.0f) * (target - a);
}

// With pitches 0.4 to 1.2, full throttle gives 1.2, full reverse 0.84, and a throttle of 0.2 gives
// 0.24, which is raised to 0.4.
float BoatController::enginePitch(float v, float minPitch, float maxPitch) {
  float target = maxPitch * std::fabs(v);
  if (v < 0) target *= 0.7f;
  return std::max(target, minPitch);
}

const std::string& BoatController::sceneName() const { return engine().system<SceneManager>().activeSceneName(); }

void BoatController::start() {
  instance = Ref<BoatController>(this);
  m_rigidbody = gameObject().getComponent<Rigidbody>();
  ownAudio_ = gameObject().getComponent<AudioSource>();
  // Worked out once, so a later change of m_FinalSpeed alone does not move the reverse limit.
  accelBreak = m_FinalSpeed * kReverseShare;
  inGarage_ = sceneName() == scenes::Upgrade;
  inLevel1_ = missionOfScene(sceneName()) == 1;
}

void BoatController::update() {
  // The garage shows the hovercraft with its fans spinning and takes no input.
  if (inGarage_) {
    turnFans(-kFanTurn, time().deltaTime());
    return;
  }
  readControls();
}

// While the mission's canvas is hidden (briefings, result screens) the inputs
// keep their last values.
void BoatController::readControls() {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover || !hover->MainCanvas || !hover->MainCanvas->activeInHierarchy()) return;
  m_verticalInput = engine().system<Input>().axis("Vertical");
  // Without a steering wheel the last steering value stays in force.
  if (const Ref<SteeringWheel> wheel = SteeringWheel::instance) m_horizontalInput = wheel->GetAngle();
}

void BoatController::fixedUpdate() {
  const float v = m_verticalInput;
  const float h = m_horizontalInput;
  const float dt = time().deltaTime();
  // Between 0 and 0.5 neither call is made: sound and water flow stay as they were, while the
  // drive already climbs.
  if (v > 0.5f) openThrottle();
  if (v <= 0) idleEngine();
  accel = nextAccel(accel, v, m_FinalSpeed * m_InertiaFactor, accelBreak, m_FinalSpeed);
  if (m_rigidbody) {
    m_rigidbody->addRelativeForce(Vec3(0, 0, accel));
    // With the default factors, v = 1 and h = 0.5 give the torque (−35, 1, −17.5).
    m_rigidbody->addRelativeTorque(
        Vec3(-m_accelerationTorqueFactor * v, h * m_turningFactor, -h * m_turningTorqueFactor));
  }
  turnParts(v, h, dt);
  tuneEngineSound(v, dt);
}

// Every such step schedules the "Level1" steering tutorial again until it has run once.
void BoatController::openThrottle() {
  if (!onceOnly && inLevel1_) invoke("Tutorial_2", 3);
  if (ownAudio_) {
    ownAudio_->setEnabled(true);
    // At 0.01 a second, the climb from the idle pitch of 0.5 to 1 takes about 50 s of open
    // throttle.
    if (ownAudio_->pitch() <= 1) ownAudio_->setPitch(ownAudio_->pitch() + 0.01f * time().deltaTime());
  }
  showWaterFlow(true);
}

void BoatController::idleEngine() {
  if (ownAudio_) ownAudio_->setPitch(kIdlePitch);
  showWaterFlow(false);
}

void BoatController::showWaterFlow(bool on) {
  for (const Ref<GameObject>& flow : {Particle_WaterFlow1, Particle_WaterFlow2, Particle_WaterFlow3})
    if (flow) flow->setActive(on);
}

void BoatController::turnParts(float v, float h, float deltaTime) {
  // Entries added for a longer list start unknown, so they read their part's rotation before
  // turning it.
  motorTurns_.resize(m_motors.size());
  for (std::size_t i = 0; i < m_motors.size(); ++i)
    if (m_motors[i]) motorTurns_[i].ease(m_motors[i]->transform(), PartTurn::Axis::Y, -h * kMotorLock, deltaTime);
  turnFans(-v * kFanTurn, deltaTime);
}

void BoatController::turnFans(float target, float deltaTime) {
  fanTurns_.resize(fans.size());
  for (std::size_t i = 0; i < fans.size(); ++i)
    if (fans[i]) fanTurns_[i].ease(fans[i]->transform(), PartTurn::Axis::Z, target, deltaTime);
}

void BoatController::PartTurn::ease(Transform& part, Axis axis, float target, float deltaTime) {
  const bool turnedElsewhere = !known_ || part.localRotation() != given_;
  if (turnedElsewhere) read(part, axis);
  const float angle = easedAngle(angle_, target, deltaTime);
  // Settled on its target: the same angle (bit for bit, so also its zero's
  // sign) would give the part the rotation it holds.
  if (!turnedElsewhere && std::bit_cast<std::uint32_t>(angle) == std::bit_cast<std::uint32_t>(lastAngle_)) return;
  const Quat turn = glm::angleAxis(angle * kDeg2Rad, axis == Axis::Y ? axis::up : axis::forward);
  part.setLocalRotation(lead_ * turn * trail_);
  // Read back, not copied from the product, so that any change the setter makes to the value does
  // not look like a turn from elsewhere in the next step.
  given_ = part.localRotation();
  angle_ = wrapDegrees(angle);
  lastAngle_ = angle;
  known_ = true;
}

// Splits the rotation, in the order y, x, z, around the one angle that will change: y is
// outermost, so the rest trails it; z is innermost, so the rest leads it.
void BoatController::PartTurn::read(const Transform& part, Axis axis) {
  const Vec3 e = part.localEulerAngles();
  const Quat qx = glm::angleAxis(e.x * kDeg2Rad, axis::right);
  if (axis == Axis::Y) {
    angle_ = e.y;
    lead_ = kIdentity;
    trail_ = qx * glm::angleAxis(e.z * kDeg2Rad, axis::forward);
  } else {
    angle_ = e.z;
    lead_ = glm::angleAxis(e.y * kDeg2Rad, axis::up) * qx;
    trail_ = kIdentity;
  }
}

void BoatController::tuneEngineSound(float v, float deltaTime) {
  if (!m_enableAudio || !m_boatAudioSource) return;
  const float target = enginePitch(v, m_boatAudioMinPitch, m_boatAudioMaxPitch);
  const float pitch = m_boatAudioSource->pitch();
  // A step of 0.02 s closes 1% of the gap, so a pitch of 0.4 heading for 1.2 becomes 0.408.
  m_boatAudioSource->setPitch(pitch + (target - pitch) * std::min(0.5f * deltaTime, 1.0f));
}

// Any hit drops the drive, forward or reverse, and a throttle still held builds it up again from
// 0.
void BoatController::onCollisionEnter(const Collision&) { accel = 0; }

// While the main canvas is shown, the next readControls overwrites the vertical value, and the
// horizontal one too if there is a steering wheel.
void BoatController::setInputs(float vertical, float horizontal) {
  m_verticalInput = vertical;
  m_horizontalInput = horizontal;
}

}  // namespace hover::game
