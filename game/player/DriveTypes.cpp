/*
 * Gives the components for driving and steering their text names: six describe methods list fields
 * and callable methods, and registerDriveTypes enters the classes and one enum in the registry.
 * Each entry ties a string to a member pointer, so the compiler checks the member but not the
 * string. Lookups by text, such as the one blowHorn makes for its gate, depend on such strings
 * staying as they are. Settings and running state are registered side by side, so a value set by
 * name can also land in the middle of a calculation.
 */
#include "game/player/DriveTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Ocean.hpp"
#include "game/player/AccelerometerMovement.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/Boyant.hpp"
#include "game/player/Buoyancy.hpp"
#include "game/player/InputHolders.hpp"
#include "game/player/JoystickMobile.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/player/WaterSurface.hpp"

namespace hover::game {

void BoatController::describe(Type<BoatController>& t) {
  t.field("m_motors", &BoatController::m_motors);
  t.field("fans", &BoatController::fans);
  t.field("m_enableAudio", &BoatController::m_enableAudio);
  t.field("m_boatAudioSource", &BoatController::m_boatAudioSource);
  t.field("m_boatAudioMinPitch", &BoatController::m_boatAudioMinPitch);
  t.field("m_boatAudioMaxPitch", &BoatController::m_boatAudioMaxPitch);
  t.field("m_InertiaFactor", &BoatController::m_InertiaFactor);
  t.field("m_turningFactor", &BoatController::m_turningFactor);
  t.field("m_accelerationTorqueFactor", &BoatController::m_accelerationTorqueFactor);
  t.field("m_turningTorqueFactor", &BoatController::m_turningTorqueFactor);
  t.field("m_verticalInput", &BoatController::m_verticalInput);
  t.field("m_horizontalInput", &BoatController::m_horizontalInput);
  t.field("m_rigidbody", &BoatController::m_rigidbody);
  t.field("accel", &BoatController::accel);
  t.field("accelBreak", &BoatController::accelBreak);
  t.field("m_FinalSpeed", &BoatController::m_FinalSpeed);
  t.field("Throttle", &BoatController::Throttle);
  t.field("Particle_WaterFlow1", &BoatController::Particle_WaterFlow1);
  t.field("Particle_WaterFlow2", &BoatController::Particle_WaterFlow2);
  t.field("Particle_WaterFlow3", &BoatController::Particle_WaterFlow3);
  t.field("AnchorObj", &BoatController::AnchorObj);
  t.field("onceOnly", &BoatController::onceOnly);
  t.field("AnchorClickBool", &BoatController::AnchorClickBool);

  // Ops are methods registered by name, kept apart from the data fields above.
  t.op("Anchor_Click", &BoatController::Anchor_Click);
  t.op("HornBtn", &BoatController::HornBtn);
  t.op("Tutorial_2", &BoatController::Tutorial_2);
}

// The sample points, the rings of past values and the `tick` and `tack` counters are not
// registered: they have to match the grid and ring size laid at start, or are advanced by the
// updates themselves.
void Buoyancy::describe(Type<Buoyancy>& t) {
  t.field("ocean", &Buoyancy::ocean);
  t.field("renderQueue", &Buoyancy::renderQueue);
  t.field("useFixedUpdate", &Buoyancy::useFixedUpdate);
  t.field("moreAccurate", &Buoyancy::moreAccurate);
  // Scales the height difference into a push: with 2, a point 0.5 below the surface yields -1,
  // which pushPoints turns into an upward force of 1 before damping, smoothing and averaging.
  t.field("magnitude", &Buoyancy::magnitude);
  t.field("ypos", &Buoyancy::ypos);
  t.field("CenterOfMassOffset", &Buoyancy::CenterOfMassOffset);
  t.field("dampCoeff", &Buoyancy::dampCoeff);
  // A count of 1 is allowed, but gridPoints raises it to 2, so 1 by 1 still gives four points. At
  // the upper bound the grid has 64 × 64 = 4096 points, each with its own force on every visible
  // update.
  t.field("SlicesX", &Buoyancy::SlicesX, between(1, Buoyancy::kMaxSlices));
  t.field("SlicesZ", &Buoyancy::SlicesZ, between(1, Buoyancy::kMaxSlices));
  // With 0 there are no rings and averaging() is false, which keeps averaged() from dividing by an
  // empty ring's size. The ring size is fixed at start, so a later change here does not alter the
  // averaging.
  t.field("interpolation", &Buoyancy::interpolation, between(0, Buoyancy::kMaxInterpolation));
  t.field("ChoppynessAffectsPosition", &Buoyancy::ChoppynessAffectsPosition);
  t.field("ChoppynessFactor", &Buoyancy::ChoppynessFactor);
  t.field("WindAffectsPosition", &Buoyancy::WindAffectsPosition);
  t.field("WindFactor", &Buoyancy::WindFactor);
  t.field("xAngleAddsSliding", &Buoyancy::xAngleAddsSliding);
  t.field("slideFactor", &Buoyancy::slideFactor);
  t.field("cvisible", &Buoyancy::cvisible);
  t.field("wvisible", &Buoyancy::wvisible);
  t.field("svisible", &Buoyancy::svisible);
  t.field("renderer", &Buoyancy::renderer);
  // While set, a point's value is held to at least -3 and its share of sinkForce is added. A value
  // of -5 with a share of 0.75 becomes -3 + 0.75 = -2.25, so the upward push drops from 5 to 2.25.
  t.field("sink", &Buoyancy::sink);
  t.field("sinkForce", &Buoyancy::sinkForce);
  // The slide carried from one update to the next. At a pitch of 30 degrees and a slideFactor of
  // 0.1, a change of whole degree adds 30 * 0.1 * 0.1 = 0.3; no force is applied until the sum
  // reaches 1 in size, because slide() tests its whole part.
  t.field("accel", &Buoyancy::accel);
  // The last value worked out for any point; it stands in for every point in frames when the
  // ocean's heights may not be asked.
  t.field("bbboyancy", &Buoyancy::bbboyancy);
  // Used by the coarse path only, which goes halfway from it to the new value: 2 followed by a raw
  // 4 gives 3. One number serves all points, so their order affects the result.
  t.field("prevBuoyancy", &Buoyancy::prevBuoyancy);
  t.field("visible", &Buoyancy::visible);
  t.field("lastvisible", &Buoyancy::lastvisible);
  // Starts at -15, which puts frame 0 a full snap gap after it.
  t.field("lastFrame", &Buoyancy::lastFrame);
  t.field("useGravity", &Buoyancy::useGravity);
  // Sets the same flag as the `sink` field above.
  t.op("Sink", &Buoyancy::Sink);
}

void Boyant::describe(Type<Boyant>& t) {
  t.field("buoyancy", &Boyant::buoyancy);
  t.field("hasChoppy", &Boyant::hasChoppy);
}

void SteeringWheel::describe(Type<SteeringWheel>& t) {
  // The only required entry of this class; the other references are plain fields.
  t.required("UI_Element", &SteeringWheel::UI_Element);
  t.field("rectT", &SteeringWheel::rectT);
  t.field("centerPoint_x", &SteeringWheel::centerPoint_x);
  t.field("centerPoint_y", &SteeringWheel::centerPoint_y);
  t.field("maximumSteeringAngle", &SteeringWheel::maximumSteeringAngle);
  t.field("wheelReleasedSpeed", &SteeringWheel::wheelReleasedSpeed);
  t.field("wheelAngle", &SteeringWheel::wheelAngle);
  t.field("wheelPrevAngle", &SteeringWheel::wheelPrevAngle);
  t.field("wheelBeingHeld", &SteeringWheel::wheelBeingHeld);
  t.field("left", &SteeringWheel::left);
  t.field("right", &SteeringWheel::right);
  t.field("Count", &SteeringWheel::Count);
  t.field("SteeringWheelObj", &SteeringWheel::SteeringWheelObj);
  // HoverOperation::NOHELP shows this, Switch_control_BTN and AnchorObj, and hides child 0 of
  // AnchorObj and children 0 and 1 of Switch_control_BTN by index, so the order of those children
  // matters.
  t.field("Group", &SteeringWheel::Group);
  t.field("Switch_control_BTN", &SteeringWheel::Switch_control_BTN);
  t.field("TutFade", &SteeringWheel::TutFade);
  t.field("AnchorObj", &SteeringWheel::AnchorObj);
  t.field("CollectStarText", &SteeringWheel::CollectStarText);
  t.field("MedalPanelText", &SteeringWheel::MedalPanelText);
  t.field("easetype", &SteeringWheel::easetype);
  t.field("onlyoncetut", &SteeringWheel::onlyoncetut);
  // Registered for reading only, unlike wheelAngle, which is an ordinary field.
  t.readonly("GetAngle", &SteeringWheel::GetAngle);

  t.op("TurnRightBtn", &SteeringWheel::TurnRightBtn);
  t.op("TurnLeftBtn", &SteeringWheel::TurnLeftBtn);
  t.op("pointerUpRL", &SteeringWheel::pointerUpRL);
  t.op("Switch_Controls", &SteeringWheel::Switch_Controls);
  t.op("CollectStar", &SteeringWheel::CollectStar);
  t.op("NewFeature", &SteeringWheel::NewFeature);
  t.op("OFFALL", &SteeringWheel::OFFALL);
}

void JoystickMobile::describe(Type<JoystickMobile>& t) {
  t.field("MovementRange", &JoystickMobile::MovementRange);
  t.field("axesToUse", &JoystickMobile::axesToUse);
  t.field("horizontalAxisName", &JoystickMobile::horizontalAxisName);
  t.field("verticalAxisName", &JoystickMobile::verticalAxisName);
  t.field("m_StartPos", &JoystickMobile::m_StartPos);
  t.field("m_UseX", &JoystickMobile::m_UseX);
  t.field("m_UseY", &JoystickMobile::m_UseY);
}

void AccelerometerMovement::describe(Type<AccelerometerMovement>& t) {
  t.field("accel_y_zero", &AccelerometerMovement::accel_y_zero);
  t.field("sensitiveness", &AccelerometerMovement::sensitiveness);
  t.field("AccelerometerUpdateInterval", &AccelerometerMovement::AccelerometerUpdateInterval);
  t.field("LowPassKernelWidthInSeconds", &AccelerometerMovement::LowPassKernelWidthInSeconds);
  t.field("LowPassFilterFactor", &AccelerometerMovement::LowPassFilterFactor);
  t.field("lowPassValue", &AccelerometerMovement::lowPassValue);
  t.field("accel", &AccelerometerMovement::accel);
  t.field("isFliped", &AccelerometerMovement::isFliped);
}

void registerDriveTypes(TypeRegistry& types) {
  // The enum is nested in JoystickMobile but registered under its bare name, so that name has to
  // stay free for it. The three strings are what text refers to, whatever the numeric values.
  types.addEnum<JoystickMobile::AxisOption>("AxisOption", {{"Both", JoystickMobile::AxisOption::Both},
                                                           {"OnlyHorizontal", JoystickMobile::AxisOption::OnlyHorizontal},
                                                           {"OnlyVertical", JoystickMobile::AxisOption::OnlyVertical}});
  // The string given to add is the key that a lookup by type name uses, so it has to be unique
  // among the registered types.
  types.add<BoatController>("BoatController");
  types.add<Buoyancy>("Buoyancy");
  types.add<Boyant>("Boyant");
  types.add<WaterSurface>("WaterSurface");
  types.add<SteeringWheel>("SteeringWheel");
  types.add<JoystickMobile>("JoystickMobile");
  types.add<AccelerometerMovement>("AccelerometerMovement");
  types.add<Steer0>("Steer0");
  types.add<touchlocation>("touchlocation");
}

}  // namespace hover::game
