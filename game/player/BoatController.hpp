#pragma once
// The hovercraft's drive. Each physics step the throttle ("Vertical") and the
// steering wheel's angle become a forward force and turning torques on its
// body; motors and fans turn with the controls, and the engine sound's pitch
// follows the throttle. The anchor (Anchor_Click) is how the whole game stops
// the hovercraft: it cuts the drive and lets the body coast under its drag.
//
// `accel` is the only drive state: it climbs toward `m_FinalSpeed` by one step
// (m_FinalSpeed × m_InertiaFactor) per physics step while the throttle is open,
// falls back toward 0 at rest, and goes down to −accelBreak in reverse.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
class AudioSource;
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class BoatController : public Component {
 public:
  static inline Ref<BoatController> instance;

  static constexpr float kMotorLock = 70;      // degrees a motor turns at full steering
  static constexpr float kFanTurn = 360;       // degrees a fan is eased toward at full throttle
  static constexpr float kIdlePitch = 0.5f;    // the own engine sound with the throttle shut
  static constexpr float kReverseShare = 0.3f; // accelBreak = m_FinalSpeed × this

  // --- scene -------------------------------------------------------------------------
  std::vector<Ref<GameObject>> m_motors;                       // turned about their local y
  std::vector<Ref<GameObject>> fans = std::vector<Ref<GameObject>>(3);  // turned about their local z
  bool m_enableAudio = true;
  Ref<AudioSource> m_boatAudioSource;  // optional
  float m_boatAudioMinPitch = 0.4f;
  float m_boatAudioMaxPitch = 1.2f;
  float m_InertiaFactor = 0.005f;
  float m_turningFactor = 2;
  float m_accelerationTorqueFactor = 35;
  float m_turningTorqueFactor = 35;
  Ref<GameObject> Throttle;  // holds the throttle's Scrollbar
  Ref<GameObject> Particle_WaterFlow1;  // each optional
  Ref<GameObject> Particle_WaterFlow2;
  Ref<GameObject> Particle_WaterFlow3;
  Ref<GameObject> AnchorObj;

  // --- state ---------------------------------------------------------------------------
  float m_verticalInput = 0;    // −1..1
  float m_horizontalInput = 0;  // −1..1
  Ref<Rigidbody> m_rigidbody;   // own, looked up at start
  float accel = 0;
  float accelBreak = 0;
  float m_FinalSpeed = 100;
  bool onceOnly = false;         // the "Level1" steering tutorial has run
  bool AnchorClickBool = false;  // the anchor was used in this mission

  // --- hooks ---------------------------------------------------------------------------
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

  // --- operations ----------------------------------------------------------------------
  void Anchor_Click();
  void HornBtn();
  void Tutorial_2();
  void setInputs(float vertical, float horizontal);

  // --- the rules, by themselves --------------------------------------------------------
  // One physics step of the drive force for throttle v.
  static float nextAccel(float accel, float v, float step, float accelBreak, float finalSpeed);
  // The anchor's cut: a drive at or above zero loses whole frame times until it
  // is below zero. With no positive frame time it becomes 0.
  static float anchoredAccel(float accel, float smoothDeltaTime);
  // An angle in degrees eased toward a target at 10 × frame time (at most all
  // the way); the angle is read in −180..180, so a target past ±180 keeps it turning.
  static float easedAngle(float degrees, float target, float deltaTime);
  // The engine sound's pitch for throttle v.
  static float enginePitch(float v, float minPitch, float maxPitch);

  static void describe(Type<BoatController>& t);

 private:
  // A motor or fan, eased about one local axis every physics step. The angle it
  // was given is kept, so the next step neither takes its rotation apart into
  // angles nor rebuilds the two angles that stay; a rotation that anything else
  // changed is read afresh.
  class PartTurn {
   public:
    enum class Axis { Y, Z };
    void ease(Transform& part, Axis axis, float target, float deltaTime);

   private:
    void read(const Transform& part, Axis axis);
    float angle_ = 0;             // degrees, as localEulerAngles reads it
    Quat lead_{kIdentity};        // the rotation is lead × turn × trail, fromEuler's y, x, z order
    Quat trail_{kIdentity};
    Quat given_{kIdentity};       // the rotation as the part holds it since the last ease
    float lastAngle_ = 0;         // the eased angle that gave it, before wrapping
    bool known_ = false;
  };

  void readControls();
  void openThrottle();
  void idleEngine();
  void showWaterFlow(bool on);
  void turnParts(float v, float h, float deltaTime);
  void tuneEngineSound(float v, float deltaTime);
  void turnFans(float target, float deltaTime);
  const std::string& sceneName() const;

  Ref<AudioSource> ownAudio_;
  // The scene it was started in, read once: the checks of every frame and step
  // need not compare its name.
  bool inGarage_ = false;
  bool inLevel1_ = false;
  std::vector<PartTurn> motorTurns_, fanTurns_;  // by index of m_motors and fans
};

}  // namespace hover::game
