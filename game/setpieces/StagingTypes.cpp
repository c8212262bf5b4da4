/*
 * Describes the staging components to the reflection system and registers them by name. Each
 * `describe` pairs the strings of a type's fields and operations with member pointers, and
 * `registerStagingTypes` adds the types themselves together with the one enum they need. The
 * strings matter beyond this point: timers and tween callbacks elsewhere name operations by the
 * same text, so a renamed method needs its string changed in both places. A value that is a
 * compile-time constant in its class does not appear here.
 */
#include "game/setpieces/StagingTypes.hpp"

#include "engine/fx/Light.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/effects/FlickeringLights.hpp"
#include "game/setpieces/ClosePOP.hpp"
#include "game/setpieces/HelpTriggers.hpp"
#include "game/setpieces/Intros.hpp"
#include "game/setpieces/Loopmove.hpp"
#include "game/setpieces/MoveWith.hpp"
#include "game/setpieces/Rotators.hpp"
#include "game/setpieces/SetPieces.hpp"
#include "game/setpieces/Swingers.hpp"
#include "game/setpieces/TriggeredTweens.hpp"

namespace hover::game {

// --- intros and help texts ---------------------------------------------------------------

void StartLevel1::describe(Type<StartLevel1>& t) {
  // The string repeats the member's own spelling, here and in the descriptions below, including
  // mixed case and underscores.
  t.field("SceneCam", &StartLevel1::SceneCam);
  t.field("SceneCam2", &StartLevel1::SceneCam2);
  t.field("MainCam", &StartLevel1::MainCam);
  t.field("mainC", &StartLevel1::mainC);
  t.field("Command", &StartLevel1::Command);
  t.field("Order_Text", &StartLevel1::Order_Text);
  t.field("Character", &StartLevel1::Character);
  t.field("Prisoners", &StartLevel1::Prisoners);
  t.field("Inst_Pop_up", &StartLevel1::Inst_Pop_up);
  t.field("Skip_Btn", &StartLevel1::Skip_Btn);
  t.field("skipClicked", &StartLevel1::skipClicked);
  // Operations are methods that can be named by a string, and are listed after the fields.
  t.op("Delay", &StartLevel1::Delay);
  t.op("Delay2", &StartLevel1::Delay2);
  t.op("Active_MC", &StartLevel1::Active_MC);
  t.op("ClosePopUp", &StartLevel1::ClosePopUp);
  t.op("SkipL7", &StartLevel1::SkipL7);
}

void Level2Scene::describe(Type<Level2Scene>& t) {
  t.field("SceneCamera", &Level2Scene::SceneCamera);
  t.field("BinoCular", &Level2Scene::BinoCular);
  t.field("Tank", &Level2Scene::Tank);
  t.field("MainCam", &Level2Scene::MainCam);
  t.field("Main_Canvas", &Level2Scene::Main_Canvas);
  t.field("Bullet", &Level2Scene::Bullet);
  t.op("Bino_ON", &Level2Scene::Bino_ON);
  t.op("OFF_Animation", &Level2Scene::OFF_Animation);
  t.op("MainTrue", &Level2Scene::MainTrue);
}

void SimpleAnimation::describe(Type<SimpleAnimation>& t) {
  t.field("easetype", &SimpleAnimation::easetype);
  t.field("Commander", &SimpleAnimation::Commander);
  t.field("Text_", &SimpleAnimation::Text_);
  t.field("Btn", &SimpleAnimation::Btn);
  t.op("MoveTween", &SimpleAnimation::MoveTween);
  t.op("SoundPlay", &SimpleAnimation::SoundPlay);
  t.op("Commander_IN", &SimpleAnimation::Commander_IN);
}

void HelpL2::describe(Type<HelpL2>& t) {
  t.field("hlptext1", &HelpL2::hlptext1);
  t.field("helptext2", &HelpL2::helptext2);
  t.field("helptext3", &HelpL2::helptext3);
  t.field("GreyImg", &HelpL2::GreyImg);
  t.op("hlp2", &HelpL2::hlp2);
  t.op("hlp3", &HelpL2::hlp3);
  t.op("Done", &HelpL2::Done);
}

void Showhelp::describe(Type<Showhelp>& t) {
  t.field("Bullet_text", &Showhelp::Bullet_text);
  t.op("Delay", &Showhelp::Delay);
}

void PlanTrigger::describe(Type<PlanTrigger>& t) {
  t.field("Msg1", &PlanTrigger::Msg1);
  t.field("Msg_Text", &PlanTrigger::Msg_Text);
  t.op("Delay", &PlanTrigger::Delay);
}

void Plane_Trigger::describe(Type<Plane_Trigger>& t) {
  t.field("Instrtext", &Plane_Trigger::Instrtext);
  t.op("Delay", &Plane_Trigger::Delay);
}

// --- set pieces ----------------------------------------------------------------------------

void DistanceChange::describe(Type<DistanceChange>& t) {
  // The bound rules out a negative distance, since the value is handed unchanged to the camera's
  // Follow or Orbit.
  t.field("Away_Distance", &DistanceChange::Away_Distance, atLeast(0));
  t.field("EnemyHelicopter", &DistanceChange::EnemyHelicopter);
  t.field("EnemyView", &DistanceChange::EnemyView);
  t.field("MainCam", &DistanceChange::MainCam);
  t.field("GunCam", &DistanceChange::GunCam);
  // These are the exact strings `onTriggerEnter` passes to `invoke`. Case counts: this type uses
  // "delay", where several others use "Delay".
  t.op("delay", &DistanceChange::delay);
  t.op("Alert", &DistanceChange::Alert);
}

void L6Pathmove::describe(Type<L6Pathmove>& t) {
  // No operations are listed, because this type does all its work inside the trigger handler and
  // books nothing for later.
  t.field("Ship", &L6Pathmove::Ship);
  t.field("Boat", &L6Pathmove::Boat);
}

// The time until the trigger object is removed is the constant `kRemoveSeconds`, so the boat is
// the only thing to describe.
void ShipMOve::describe(Type<ShipMOve>& t) { t.field("BoatL5", &ShipMOve::BoatL5); }

void Turn200::describe(Type<Turn200>& t) {
  // This is running state as well as a setting: if it begins as true, `update` holds the wheel
  // from the first frame without any trigger contact.
  t.field("Yes", &Turn200::Yes);
  t.field("wheelAngle", &Turn200::wheelAngle);
  t.field("Plane2", &Turn200::Plane2);
}

// The land and water handling values are constants of the class, which leaves the remembered
// object as the sole field.
void TryScript::describe(Type<TryScript>& t) { t.field("temp", &TryScript::temp); }

void SpawnRandom::describe(Type<SpawnRandom>& t) {
  // The list may hold more entries, but `start` draws only from the first two and places nothing
  // when there are fewer.
  t.field("Points", &SpawnRandom::Points);
  // This is a template that `start` instantiates, not a reference to an object already in the
  // scene.
  t.field("EnemyGroup", &SpawnRandom::EnemyGroup);
}

void ClosePOP::describe(Type<ClosePOP>& t) {
  t.field("ULP", &ClosePOP::ULP);
  t.field("UHP", &ClosePOP::UHP);
  t.op("ClosePopUp", &ClosePOP::ClosePopUp);
}

// --- ambient motion ------------------------------------------------------------------------

void AutoRotate::describe(Type<AutoRotate>& t) {
  // The three speeds are ints, so only whole degrees per second can be given; a negative value
  // turns the other way.
  t.field("x_speed", &AutoRotate::x_speed);
  t.field("y_speed", &AutoRotate::y_speed);
  t.field("z_speed", &AutoRotate::z_speed);
  // `start` overwrites this with the transform's rotation, so a value given beforehand does not
  // survive into play.
  t.field("current_rotation", &AutoRotate::current_rotation);
  t.op("ResetPosition", &AutoRotate::ResetPosition);
}

// The speeds of these two are class constants, so there is nothing to describe, yet both types are
// still registered below.
void GearRotate::describe(Type<GearRotate>& /*t*/) {}
void rotLight::describe(Type<rotLight>& /*t*/) {}
void LookAt::describe(Type<LookAt>& t) { t.field("target", &LookAt::target); }

void MoverRotator::describe(Type<MoverRotator>& t) {
  t.field("isRotate", &MoverRotator::isRotate);
  t.field("isMovable", &MoverRotator::isMovable);
  t.field("IsMoveTowards", &MoverRotator::IsMoveTowards);
  t.field("rotateSpeed", &MoverRotator::rotateSpeed);
  // The unit depends on the mode: for the swing it scales the clock, while for `IsMoveTowards` it
  // is the distance from `startPos` toward `endPos`.
  t.field("moveSpeed", &MoverRotator::moveSpeed);
  // The names for this field's values come from the `addEnum` call in `registerStagingTypes`.
  t.field("RotationDir", &MoverRotator::RotationDir);
  t.field("pos", &MoverRotator::pos);
  t.field("endPos", &MoverRotator::endPos);
  // A starting value shifts the phase of the swing. With `moveSpeed` 1, a clock of 0 begins at
  // `endPos`, and one of about 3.14 begins at `pos`, as sin(1.5 * pi) is -1 and the factor becomes
  // 0.
  t.field("startTime", &MoverRotator::startTime);
  // `start` replaces this with the object's position, whatever was given.
  t.field("startPos", &MoverRotator::startPos);
}

namespace {
// The swingers share their fields and phase operations, declared on the base.
template <class T>
void describeSwing(Type<T>& t) {
  // A pointer to an inherited member has the base class in its type, `float SwingRotator::*`, so
  // each one is cast to a pointer into `T`, the type being described.
  t.field("speed", static_cast<float T::*>(&SwingRotator::speed));
  // The two times are delays for `invoke` and get a lower bound. `speed` has none, as a negative
  // speed merely swaps the directions of both phases.
  t.field("Ltime", static_cast<float T::*>(&SwingRotator::Ltime), atLeast(0));
  t.field("Rtime", static_cast<float T::*>(&SwingRotator::Rtime), atLeast(0));
  t.field("left", static_cast<bool T::*>(&SwingRotator::left));
  t.field("right", static_cast<bool T::*>(&SwingRotator::right));
  // The defaults leave the object still. To swing endlessly it has to begin with `left` set and
  // `case1` 1, or with `right` set and `case1` 2.
  t.field("case1", static_cast<int T::*>(&SwingRotator::case1));
  // `SwingRotator::update` asks for these two by name to change phase; without them the swing
  // could not turn back.
  t.op("left1", static_cast<void (T::*)()>(&SwingRotator::left1));
  t.op("right1", static_cast<void (T::*)()>(&SwingRotator::right1));
}
}  // namespace

void LeftRightRotator::describe(Type<LeftRightRotator>& t) { describeSwing(t); }
void forwoardBackRotate::describe(Type<forwoardBackRotate>& t) { describeSwing(t); }

void RopeJarAnimScript::describe(Type<RopeJarAnimScript>& t) {
  t.field("axis", &RopeJarAnimScript::axis);
  // Left unbounded because the sign has a use: the first swing goes to minus this value, so a
  // negative one begins on the other side.
  t.field("Rotatevalue", &RopeJarAnimScript::Rotatevalue);
  t.field("time", &RopeJarAnimScript::time, atLeast(0));
  // A text field, distinct from the number `Rotatevalue` above despite the near-identical name.
  t.field("Rotatevalues", &RopeJarAnimScript::Rotatevalues);
  t.field("Movevalues", &RopeJarAnimScript::Movevalues);
  t.field("ismoveto", &RopeJarAnimScript::ismoveto);
  t.field("moveaxis", &RopeJarAnimScript::moveaxis);
  t.field("movefrom", &RopeJarAnimScript::movefrom);
  t.field("moveto", &RopeJarAnimScript::moveto);
  t.field("movetime", &RopeJarAnimScript::movetime, atLeast(0));
  // The tweens name these four as their completion steps: 1 and 2 alternate for the swing, 3 and 4
  // for the shuttle.
  t.op("onComp1", &RopeJarAnimScript::onComp1);
  t.op("onComp2", &RopeJarAnimScript::onComp2);
  t.op("onComp3", &RopeJarAnimScript::onComp3);
  t.op("onComp4", &RopeJarAnimScript::onComp4);
}

void Loopmove::describe(Type<Loopmove>& t) {
  t.field("waypoints", &Loopmove::waypoints);
  t.field("waypointRadius", &Loopmove::waypointRadius, atLeast(0));
  t.field("speed", &Loopmove::speed);
  t.field("loop", &Loopmove::loop);
  t.field("targetwaypoint", &Loopmove::targetwaypoint, atLeast(0));
}

void MoveWith::describe(Type<MoveWith>& t) {
  t.field("target", &MoveWith::target);
  t.field("xyz_text", &MoveWith::xyz_text);
  t.field("onlyOnce", &MoveWith::onlyOnce);
  t.field("HeliDestroyed", &MoveWith::HeliDestroyed);
  t.field("HeliCopterEnemy", &MoveWith::HeliCopterEnemy);
  t.field("ExplodeHeli", &MoveWith::ExplodeHeli);
  t.op("TextOFF", &MoveWith::TextOFF);
  t.op("delay", &MoveWith::delay);
}

void Moveto::describe(Type<Moveto>& t) {
  t.field("Moveobj", &Moveto::Moveobj);
  t.field("Moveaxis", &Moveto::Moveaxis);
  t.field("Movevalue", &Moveto::Movevalue);
  t.field("Timetofinish", &Moveto::Timetofinish, atLeast(0));
}

void Rotateto::describe(Type<Rotateto>& t) {
  t.field("Objecttorotate", &Rotateto::Objecttorotate);
  t.field("Rotateaxis", &Rotateto::Rotateaxis);
  t.field("Rotatevalue", &Rotateto::Rotatevalue);
  t.field("Timetofall", &Rotateto::Timetofall, atLeast(0));
  t.field("Easetyping", &Rotateto::Easetyping);
  t.field("Iscollision", &Rotateto::Iscollision);
}

// --- light effects ------------------------------------------------------------------------

void FlickeringLights::describe(Type<FlickeringLights>& t) {
  t.field("light1", &FlickeringLights::light1);
  t.field("minWait", &FlickeringLights::minWait, atLeast(0));
  t.field("maxWait", &FlickeringLights::maxWait, atLeast(0));
  // Declared through `routine`, unlike the other callable members described here, which go through
  // `op`.
  t.routine("flicker", &FlickeringLights::flicker);
}

void flickerObj::describe(Type<flickerObj>& t) {
  t.field("light1", &flickerObj::light1);
  t.field("minWait", &flickerObj::minWait, atLeast(0));
  t.field("Yes", &flickerObj::Yes);
  t.op("Run", &flickerObj::Run);
}

// Makes each type known under a string equal to its class name. A new staging component needs both
// a `describe` and a line here. The unusual spellings, such as "ShipMOve" and
// "forwoardBackRotate", belong to the names and must stay in step with whatever looks the types
// up.
void registerStagingTypes(TypeRegistry& types) {
  types.add<StartLevel1>("StartLevel1");
  types.add<Level2Scene>("Level2Scene");
  types.add<SimpleAnimation>("SimpleAnimation");
  types.add<HelpL2>("HelpL2");
  types.add<Showhelp>("Showhelp");
  types.add<PlanTrigger>("PlanTrigger");
  types.add<Plane_Trigger>("Plane_Trigger");
  types.add<DistanceChange>("DistanceChange");
  types.add<L6Pathmove>("L6Pathmove");
  types.add<ShipMOve>("ShipMOve");
  types.add<Turn200>("Turn200");
  types.add<TryScript>("TryScript");
  types.add<SpawnRandom>("SpawnRandom");
  types.add<ClosePOP>("ClosePOP");
  // Up and Y_Axis keep separate names although `rotationStep` turns both about the up axis. A new
  // direction needs an entry here and a case there, or its step stays zero and the object does not
  // turn.
  types.addEnum<rotDirection>("rotDirection", {{"BackWard", rotDirection::BackWard},
                                               {"Forward", rotDirection::Forward},
                                               {"Left", rotDirection::Left},
                                               {"Right", rotDirection::Right},
                                               {"Up", rotDirection::Up},
                                               {"Y_Axis", rotDirection::Y_Axis}});
  types.add<AutoRotate>("AutoRotate");
  types.add<GearRotate>("GearRotate");
  types.add<rotLight>("rotLight");
  types.add<LookAt>("LookAt");
  types.add<MoverRotator>("MoverRotator");
  // Only the two concrete swingers are added; their base SwingRotator is abstract, as `leftAxis`
  // is pure virtual, and cannot be created.
  types.add<LeftRightRotator>("LeftRightRotator");
  types.add<forwoardBackRotate>("forwoardBackRotate");
  types.add<RopeJarAnimScript>("RopeJarAnimScript");
  types.add<Loopmove>("Loopmove");
  types.add<MoveWith>("MoveWith");
  types.add<Moveto>("Moveto");
  types.add<Rotateto>("Rotateto");
  types.add<FlickeringLights>("FlickeringLights");
  types.add<flickerObj>("flickerObj");
}

}  // namespace hover::game
