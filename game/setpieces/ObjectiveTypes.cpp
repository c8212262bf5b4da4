/*
 * Lists the fields and operations of the objective components by name and adds each type to the
 * registry. A describe fills the table of its own class, so Delay can appear in three of them
 * without a clash. The strings repeat the C++ names exactly, odd spellings included. Steps queued
 * with invoke are called by such a name, so a rename has to be made in both places.
 */
#include "game/setpieces/ObjectiveTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/setpieces/CatchPoint.hpp"
#include "game/setpieces/ChaseIntro.hpp"
#include "game/setpieces/ChildOf.hpp"
#include "game/setpieces/CollectSupplies.hpp"
#include "game/setpieces/GateOpen.hpp"
#include "game/setpieces/PointerScript.hpp"
#include "game/setpieces/RescueScenes.hpp"

namespace hover::game {

// The references marked required are dereferenced by the methods without a null test, while
// optional objects such as Collect_btn go through setShown.
void CollectSupplies::describe(Type<CollectSupplies>& t) {
  t.field("Collect_btn", &CollectSupplies::Collect_btn);
  t.field("Sup_false", &CollectSupplies::Sup_false);
  t.field("Sup_true", &CollectSupplies::Sup_true);
  t.required("Main_Cam", &CollectSupplies::Main_Cam);
  t.required("SceneCam", &CollectSupplies::SceneCam);
  t.required("Lorry", &CollectSupplies::Lorry);
  t.required("Medal_Group", &CollectSupplies::Medal_Group);
  t.required("Scene_Canvas", &CollectSupplies::Scene_Canvas);
  t.required("MiniCan", &CollectSupplies::MiniCan);
  t.field("Instr_Text", &CollectSupplies::Instr_Text);
  // Not required, because start fills it from the object's own AudioSource and replaces whatever
  // was set here.
  t.field("trkSource", &CollectSupplies::trkSource);
  t.required("wheel1", &CollectSupplies::wheel1);
  t.required("wheel2", &CollectSupplies::wheel2);
  t.required("Gate", &CollectSupplies::Gate);
  t.field("trk_Sound", &CollectSupplies::trk_Sound);
  t.field("Metal_Gate", &CollectSupplies::Metal_Gate);
  t.op("Colect_Btn_Click", &CollectSupplies::Colect_Btn_Click);
  // This and the two below are the delayed steps queued by invoke. Mind the case: Delay, but
  // delay2.
  t.op("Move_Truck", &CollectSupplies::Move_Truck);
  t.op("Delay", &CollectSupplies::Delay);
  t.op("delay2", &CollectSupplies::delay2);
}

// Each object reference here is required, so a scene has to supply all ten.
void Civilians_Rescued::describe(Type<Civilians_Rescued>& t) {
  t.required("BlackFadeImg", &Civilians_Rescued::BlackFadeImg);
  t.required("BlackFadeImg2", &Civilians_Rescued::BlackFadeImg2);
  t.required("Civilians_Group", &Civilians_Rescued::Civilians_Group);
  t.required("Prisoner_Group", &Civilians_Rescued::Prisoner_Group);
  t.required("Unrescued", &Civilians_Rescued::Unrescued);
  t.required("Boat1", &Civilians_Rescued::Boat1);
  t.required("Boat2", &Civilians_Rescued::Boat2);
  t.required("Boat3", &Civilians_Rescued::Boat3);
  t.required("EndCam", &Civilians_Rescued::EndCam);
  t.required("MainCam", &Civilians_Rescued::MainCam);
  t.op("Delay", &Civilians_Rescued::Delay);
  t.op("Delay2", &Civilians_Rescued::Delay2);
  t.op("Delay3", &Civilians_Rescued::Delay3);
}

// There are no fields or operations to list, but the type is still registered below.
void Prisoners_In::describe(Type<Prisoners_In>& /*t*/) {}

void CatchPoint::describe(Type<CatchPoint>& t) {
  t.required("Enemy_to_Catch", &CatchPoint::Enemy_to_Catch);
  t.required("main_cam", &CatchPoint::main_cam);
  t.required("particle", &CatchPoint::particle);
  t.required("EnemyLaugh", &CatchPoint::EnemyLaugh);
  // A plain field among required references, so it may be left at its default.
  t.field("once", &CatchPoint::once);
  t.required("BUSTED_txt", &CatchPoint::BUSTED_txt);
  t.op("LC", &CatchPoint::LC);
}

// Every entry is a plain field, so unlike the other scene components here this one can be set up
// with references left out.
void StartLevel2::describe(Type<StartLevel2>& t) {
  t.field("mainCam", &StartLevel2::mainCam);
  t.field("mainCanvas", &StartLevel2::mainCanvas);
  t.field("Start_Command", &StartLevel2::Start_Command);
  t.field("OrderTxt", &StartLevel2::OrderTxt);
  t.field("skipClicked2", &StartLevel2::skipClicked2);
  t.op("TimeOFF", &StartLevel2::TimeOFF);
  t.op("EnemyMove", &StartLevel2::EnemyMove);
  t.op("SkipL5", &StartLevel2::SkipL5);
  t.op("Delay1", &StartLevel2::Delay1);
  t.op("Delay", &StartLevel2::Delay);
}

void ChildOf::describe(Type<ChildOf>& /*t*/) {}

void GateOpen::describe(Type<GateOpen>& t) {
  t.required("Gate", &GateOpen::Gate);
  // Listed so the flag can be set by name; it starts false. The static instance is left out
  // because start sets it.
  t.field("Horn_Blow", &GateOpen::Horn_Blow);
}

void PointerScript::describe(Type<PointerScript>& t) {
  t.field("_pos", &PointerScript::_pos);
  t.op("RemovePos", &PointerScript::RemovePos);
}

// Adds eight types, each under its own class name. A further objective component needs both a
// describe of its own and a line here.
void registerObjectiveTypes(TypeRegistry& types) {
  types.add<CollectSupplies>("CollectSupplies");
  types.add<Civilians_Rescued>("Civilians_Rescued");
  types.add<Prisoners_In>("Prisoners_In");
  types.add<CatchPoint>("CatchPoint");
  types.add<StartLevel2>("StartLevel2");
  types.add<ChildOf>("ChildOf");
  types.add<GateOpen>("GateOpen");
  types.add<PointerScript>("PointerScript");
}

}  // namespace hover::game
