/*
 * Makes the mission components known by name: each describe() ties strings to the members of one
 * class, and registerMissionTypes() at the end adds the classes themselves. Values and references
 * go in as plain fields or, where the scene must supply them, as required ones; methods go in as
 * op or, for four of them, as routine. Each string repeats its member's spelling exactly, odd
 * spellings included, so a rename has to consider whatever still uses the old string.
 */
#include "game/mission/MissionTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/InGame.hpp"
#include "game/mission/InGameUIOperations.hpp"
#include "game/mission/IngmeUIMgr.hpp"
#include "game/mission/LevelClearedTween.hpp"
#include "game/mission/LevelFailScript.hpp"
#include "game/mission/Level_FailedTween.hpp"
#include "game/mission/Level_Management.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Pause.hpp"
#include "game/mission/TargetScript.hpp"
#include "game/mission/Target_click.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/mission/TypeWriterEffect.hpp"
#include "game/mission/levelCompleteScript.hpp"

namespace hover::game {

// Leaves out the static instance and the private state, such as mission_, which start() works out
// from the scene name. Neither can therefore be set through this description.
void Level_manager::describe(Type<Level_manager>& t) {
  t.field("InLevelCoins", &Level_manager::InLevelCoins);
  t.field("Lc_TargetCoins", &Level_manager::Lc_TargetCoins);
  t.field("EnemyKills_Count", &Level_manager::EnemyKills_Count);
  // A value set here lasts only until the next update() while TimeBonus_Txt and the timer exist,
  // because TimeBonus() overwrites it from the clock. With 1 minute and 5 seconds left it becomes
  // 60 + 50 = 110.
  t.field("TimeBonus_Level", &Level_manager::TimeBonus_Level);
  t.field("Collision_Limits", &Level_manager::Collision_Limits);
  t.field("onlyonce", &Level_manager::onlyonce);
  t.field("easetype", &Level_manager::easetype);
  t.field("DiffuseCount", &Level_manager::DiffuseCount);
  t.field("SetBombCounts", &Level_manager::SetBombCounts);
  t.field("ParachuteCount", &Level_manager::ParachuteCount);
  t.field("Area1Count", &Level_manager::Area1Count);
  t.field("Area2Count", &Level_manager::Area2Count);
  t.field("Area3Count", &Level_manager::Area3Count);
  t.field("ShowParachute", &Level_manager::ShowParachute);
  t.field("ShowParachute2", &Level_manager::ShowParachute2);
  t.field("ShowParachute3", &Level_manager::ShowParachute3);
  t.field("L8AttackStart", &Level_manager::L8AttackStart);
  t.field("DestinationShowL8", &Level_manager::DestinationShowL8);
  t.field("onceL7", &Level_manager::onceL7);

  // Boat1() uses this object's transform without a null check, so an empty reference would fail
  // there. The order of its children matters as well: selection 3 shows child 3 and sets a top
  // speed of 550.
  t.required("HoverCraftMain", &Level_manager::HoverCraftMain);
  t.required("MedScore_Txt", &Level_manager::MedScore_Txt);
  t.required("BonScore_Txt", &Level_manager::BonScore_Txt);
  // Not required, because it doubles as a switch: when it is empty TimeBonus() returns early and
  // TimeBonus_Level keeps the value it had.
  t.field("TimeBonus_Txt", &Level_manager::TimeBonus_Txt);
  t.field("KillScore_Txt", &Level_manager::KillScore_Txt);
  t.required("MedScore_Txt_LF", &Level_manager::MedScore_Txt_LF);
  t.field("KillScore_Txt_LF", &Level_manager::KillScore_Txt_LF);
  t.required("L4minimap", &Level_manager::L4minimap);
  // One description serves every mission scene, so the references from here on are plain fields: a
  // scene without the object leaves its slot empty. Code that uses one must allow for that unless
  // it runs only in the mission that has it.
  t.field("TargetImage", &Level_manager::TargetImage);
  t.field("Level2Data", &Level_manager::Level2Data);
  t.field("chest_glow", &Level_manager::chest_glow);
  // Each mission's own scene content.
  t.field("Level_Command", &Level_manager::Level_Command);
  t.field("TargetBox", &Level_manager::TargetBox);
  t.field("S_M_P", &Level_manager::S_M_P);
  t.field("BlackTutFade", &Level_manager::BlackTutFade);
  t.field("DamageObj", &Level_manager::DamageObj);
  t.field("RAdObj", &Level_manager::RAdObj);
  t.field("ThrottleObj", &Level_manager::ThrottleObj);
  t.field("WhiteMINI", &Level_manager::WhiteMINI);
  t.field("touchImageOnMap", &Level_manager::touchImageOnMap);
  t.field("MC", &Level_manager::MC);
  t.field("SC", &Level_manager::SC);
  t.field("L4Canvas", &Level_manager::L4Canvas);
  t.field("CanvasSet", &Level_manager::CanvasSet);
  t.field("L4CmdText", &Level_manager::L4CmdText);
  t.field("AEROPlaneL4", &Level_manager::AEROPlaneL4);
  t.field("AEROBlast", &Level_manager::AEROBlast);
  t.field("radar1", &Level_manager::radar1);
  t.field("radar2", &Level_manager::radar2);
  t.field("radar3", &Level_manager::radar3);
  t.field("Area1", &Level_manager::Area1);
  t.field("Area2", &Level_manager::Area2);
  t.field("Area3", &Level_manager::Area3);
  t.field("Enemy1", &Level_manager::Enemy1);
  t.field("Enemy2", &Level_manager::Enemy2);
  t.field("Enemy3", &Level_manager::Enemy3);
  t.field("watchTower", &Level_manager::watchTower);
  t.field("watchTower2", &Level_manager::watchTower2);
  // Belongs to the failure screen, not to the "Level8" objects listed around it.
  t.field("LF_PopUp", &Level_manager::LF_PopUp);
  t.field("GO_ExitPoint", &Level_manager::GO_ExitPoint);
  t.field("L8Plane", &Level_manager::L8Plane);
  t.field("L8Destination", &Level_manager::L8Destination);
  t.field("ManualBlast_btn", &Level_manager::ManualBlast_btn);
  t.field("Bomb1", &Level_manager::Bomb1);
  t.field("Bomb2", &Level_manager::Bomb2);
  // Spelled without the second b, unlike Bomb1 and Bomb2, in the member and the string alike.
  // Changing only the string would cut off whatever refers to the current name.
  t.field("Bom3", &Level_manager::Bom3);
  t.field("Cam2", &Level_manager::Cam2);
  t.field("LCEffect", &Level_manager::LCEffect);
  t.field("LFEffect", &Level_manager::LFEffect);
  t.field("Type_Sound", &Level_manager::Type_Sound);

  // The operations listed here are public, take no arguments and return nothing. Private steps
  // such as payCompletion() and payFailure() are left out, so they can be reached only through the
  // class's own methods.
  t.op("LevelComplete_PopUp", &Level_manager::LevelComplete_PopUp);
  t.op("LevelFailed_PopUp", &Level_manager::LevelFailed_PopUp);
  // Hides the upgrade offer and then calls LevelFailed_PopUp() itself, so a button bound to this
  // one needs no second call.
  t.op("Continue_LF", &Level_manager::Continue_LF);
  t.op("Upgrade_LF", &Level_manager::Upgrade_LF);
  t.op("WatchVidEarn_Coins", &Level_manager::WatchVidEarn_Coins);
  t.op("Brakes", &Level_manager::Brakes);
  t.op("POPO_LM", &Level_manager::POPO_LM);
  // start() asks for this operation by name with a delay of 0.5 s, so the string here and the one
  // in that invoke() call have to stay the same.
  t.op("Boat1", &Level_manager::Boat1);
  // Recomputes the bonus from the clock and does not add to it, so a call by name on top of the
  // one in update() cannot raise it twice.
  t.op("TimeBonus", &Level_manager::TimeBonus);
  t.op("SkipCommand", &Level_manager::SkipCommand);
  t.op("Off", &Level_manager::Off);
  t.op("Off1", &Level_manager::Off1);
  t.op("timerStop", &Level_manager::timerStop);
  t.op("DelaySound", &Level_manager::DelaySound);
  t.op("ShowRAD_Help", &Level_manager::ShowRAD_Help);
  t.op("ThrottleShowHelp", &Level_manager::ThrottleShowHelp);
  t.op("Parachutetrue", &Level_manager::Parachutetrue);
  t.op("Command", &Level_manager::Command);
  t.op("Delaymap", &Level_manager::Delaymap);
  t.op("DirectLevel4", &Level_manager::DirectLevel4);
  t.op("Normal", &Level_manager::Normal);
  t.op("L4CmdShow", &Level_manager::L4CmdShow);
  t.op("EnemyAttacksStart", &Level_manager::EnemyAttacksStart);
  t.op("ManualBang", &Level_manager::ManualBang);
  t.op("LC", &Level_manager::LC);
  t.op("TypeAudio", &Level_manager::TypeAudio);
  t.op("PlayTypeSound", &Level_manager::PlayTypeSound);
  t.op("DelayLCeffect", &Level_manager::DelayLCeffect);
  t.op("DelayLFeffect", &Level_manager::DelayLFeffect);
}

// No reference is required. For the enemies this lets a mission use fewer than five: with three,
// E1 to E3 are filled and the two empty slots count as gone. With all five empty the surrender
// cutscene would start on the first update().
void Level_Management::describe(Type<Level_Management>& t) {
  t.field("E1", &Level_Management::E1);
  t.field("E2", &Level_Management::E2);
  t.field("E3", &Level_Management::E3);
  t.field("E4", &Level_Management::E4);
  t.field("E5", &Level_Management::E5);
  t.field("Mcam", &Level_Management::Mcam);
  t.field("GunCam", &Level_Management::GunCam);
  t.field("ScenCam", &Level_Management::ScenCam);
  t.field("Scene2Cam", &Level_Management::Scene2Cam);
  t.field("m_CAnvas", &Level_Management::m_CAnvas);
  t.field("B_Canvas", &Level_Management::B_Canvas);
  t.field("HeliCopter", &Level_Management::HeliCopter);
  t.field("Rescue_Btn", &Level_Management::Rescue_Btn);
  t.field("Res_Group", &Level_Management::Res_Group);
  t.field("BossGroup", &Level_Management::BossGroup);
  t.field("Med_Group", &Level_Management::Med_Group);
  // Doubles as an off switch: if it is already true when the scene starts, update() returns at
  // once and the surrender cutscene does not play.
  t.field("ONLYONCE", &Level_Management::ONLYONCE);
  // The only operation, since surrender() and rescue() are private routines, started by update()
  // and by RescueThem().
  t.op("RescueThem", &Level_Management::RescueThem);
}

void Timer::describe(Type<Timer>& t) {
  // The only entry in these descriptions with a range, 0 to Timer::kMaxSeconds; the other numbers
  // are entered without limits.
  t.field("gameTimer", &Timer::gameTimer, between(0, Timer::kMaxSeconds));
  // Level_manager::TimeBonus() reads min and sec every frame as the time left: 1 and 15 give a
  // bonus of 60 + 150 = 210.
  t.field("min", &Timer::min);
  t.field("sec", &Timer::sec);
  t.field("TimerStop", &Timer::TimerStop);
  t.required("timer_Text", &Timer::timer_Text);
  t.field("rescue", &Timer::rescue);
  t.field("Civilians_healthBAR", &Timer::Civilians_healthBAR);
  t.field("onlyOnceRescue", &Timer::onlyOnceRescue);
  t.field("LF_text", &Timer::LF_text);
  t.field("RescueCount", &Timer::RescueCount);
}

void TypeWriterEffect::describe(Type<TypeWriterEffect>& t) {
  t.field("fullText", &TypeWriterEffect::fullText);
  t.field("delay", &TypeWriterEffect::delay);
  t.field("currentText", &TypeWriterEffect::currentText);
  // Entered as a routine and not as an op, like showTarget, showTargetText and reveal further
  // down.
  t.routine("ShowText", &TypeWriterEffect::ShowText);
}

void Target_click::describe(Type<Target_click>& t) {
  t.field("Click_Count", &Target_click::Click_Count);
  t.field("OnlyOnStart", &Target_click::OnlyOnStart);
  // The string keeps the member's own spelling, "Traget". Correcting it here alone would leave
  // anything bound to the present name without a match.
  t.op("OnTragetButton_Click", &Target_click::OnTragetButton_Click);
}

// Lists two routines and no state, so nothing in this class can be set through its description.
void TargetScript::describe(Type<TargetScript>& t) {
  t.routine("showTarget", &TargetScript::showTarget);
  t.routine("showTargetText", &TargetScript::showTargetText);
}

void InGameUIOperations::describe(Type<InGameUIOperations>& t) {
  t.required("PausePopUp", &InGameUIOperations::PausePopUp);
  t.op("OnClick", &InGameUIOperations::OnClick);
}

// Shares the names PausePopUp and OnClick with InGameUIOperations. They do not clash, because each
// class fills its own Type object; a caller has to pick the right component as well as the right
// name.
void IngmeUIMgr::describe(Type<IngmeUIMgr>& t) {
  t.required("PausePopUp", &IngmeUIMgr::PausePopUp);
  t.field("MiniPopUp", &IngmeUIMgr::MiniPopUp);
  t.op("OnClick", &IngmeUIMgr::OnClick);
}

// The menu and its three buttons are required, the two game screens are not. Resume and resumeGame
// are separate operations, so a binding must use the exact name of the one it wants.
void Pause::describe(Type<Pause>& t) {
  t.required("PauseMenu", &Pause::PauseMenu);
  t.required("homeBtn", &Pause::homeBtn);
  t.required("retryBtn", &Pause::retryBtn);
  t.required("resumeBtn", &Pause::resumeBtn);
  t.field("GameScreen1", &Pause::GameScreen1);
  t.field("GameScreen2", &Pause::GameScreen2);
  t.op("Resume", &Pause::Resume);
  t.op("Retry", &Pause::Retry);
  t.op("Exit", &Pause::Exit);
  t.op("pauseGame", &Pause::pauseGame);
  t.op("resumeGame", &Pause::resumeGame);
}

// Only the gate is required. The class lists no operations, so nothing here can be called by name.
void InGame::describe(Type<InGame>& t) {
  t.required("MetalGate", &InGame::MetalGate);
  t.field("T1", &InGame::T1);
  t.field("T2", &InGame::T2);
  t.field("T3", &InGame::T3);
  t.field("T4", &InGame::T4);
  t.field("Meter", &InGame::Meter);
  t.field("HoverCraft_Health", &InGame::HoverCraft_Health);
  t.field("onlyonceSound", &InGame::onlyonceSound);
  t.field("GateOpen", &InGame::GateOpen);
}

void Tween2New::describe(Type<Tween2New>& t) {
  t.field("easetype", &Tween2New::easetype);
  t.required("BlackQuad", &Tween2New::BlackQuad);
  t.field("Effect", &Tween2New::Effect);
  t.field("Effect2", &Tween2New::Effect2);
  t.required("LC_Text", &Tween2New::LC_Text);
  t.required("LF_Text", &Tween2New::LF_Text);
  // Required here, yet Level_manager::Continue_LF() still tests both the Tween2New instance and
  // this reference before hiding the offer, so it also works in a scene that has no Tween2New.
  t.required("LF_UPGRADE", &Tween2New::LF_UPGRADE);
  t.field("Level_Failed_Why", &Tween2New::Level_Failed_Why);
  // The only read-only entry among these classes: it can be looked up by name but not set that
  // way.
  t.readonly("failureRaised", &Tween2New::failureRaised);
  t.op("Tweeneffect", &Tween2New::Tweeneffect);
  t.op("LFTweenEffect", &Tween2New::LFTweenEffect);
  t.op("ShowUpgradePopUP_LF", &Tween2New::ShowUpgradePopUP_LF);
}

// Apart from easetype, each entry is a required reference, so a completion screen has to supply
// all three tabs, the retry button and the offers.
void LevelClearedTween::describe(Type<LevelClearedTween>& t) {
  t.field("easetype", &LevelClearedTween::easetype);
  t.required("Canvas_Group", &LevelClearedTween::Canvas_Group);
  t.required("Steering", &LevelClearedTween::Steering);
  t.required("Throttle", &LevelClearedTween::Throttle);
  t.required("timmer", &LevelClearedTween::timmer);
  t.required("Anchor", &LevelClearedTween::Anchor);
  t.required("Tab1", &LevelClearedTween::Tab1);
  t.required("Tab2", &LevelClearedTween::Tab2);
  t.required("Tab3", &LevelClearedTween::Tab3);
  t.required("HomeBtn", &LevelClearedTween::HomeBtn);
  t.required("NextBtn", &LevelClearedTween::NextBtn);
  t.required("Retry_LC", &LevelClearedTween::Retry_LC);
  t.required("CoinChest", &LevelClearedTween::CoinChest);
  t.required("WatchVID_BTN", &LevelClearedTween::WatchVID_BTN);
  t.required("UNLOCK_BTN", &LevelClearedTween::UNLOCK_BTN);
  t.op("LevelClearedTweeen_Method", &LevelClearedTween::LevelClearedTweeen_Method);
  t.op("UnlockAll_HoverCraft", &LevelClearedTween::UnlockAll_HoverCraft);
}

// The references are all required because LevelfailedTweeen_Method() dereferences the canvas
// group, the tab, the buttons, the chest and the offers without a null check. Compared with
// LevelClearedTween there is one tab in place of three, no retry button, and image in addition.
void Level_FailedTween::describe(Type<Level_FailedTween>& t) {
  t.field("easetype", &Level_FailedTween::easetype);
  t.required("Canvas_Group", &Level_FailedTween::Canvas_Group);
  t.required("Steering", &Level_FailedTween::Steering);
  t.required("Throttle", &Level_FailedTween::Throttle);
  t.required("timmer", &Level_FailedTween::timmer);
  t.required("Anchor", &Level_FailedTween::Anchor);
  t.required("image", &Level_FailedTween::image);
  t.required("Tab1", &Level_FailedTween::Tab1);
  t.required("HomeBtn", &Level_FailedTween::HomeBtn);
  t.required("NextBtn", &Level_FailedTween::NextBtn);
  t.required("CoinChest", &Level_FailedTween::CoinChest);
  t.required("WatchVID_BTN", &Level_FailedTween::WatchVID_BTN);
  t.required("UNLOCK_BTN", &Level_FailedTween::UNLOCK_BTN);
  t.op("LevelfailedTweeen_Method", &Level_FailedTween::LevelfailedTweeen_Method);
}

// Only the pop-up is required; the other references, the score and the reward points may be left
// as they are.
void levelCompleteScript::describe(Type<levelCompleteScript>& t) {
  t.field("bugal", &levelCompleteScript::bugal);
  t.field("stars", &levelCompleteScript::stars);
  t.field("scoreText", &levelCompleteScript::scoreText);
  t.field("totalScoreText", &levelCompleteScript::totalScoreText);
  t.field("levelCompleteBtn", &levelCompleteScript::levelCompleteBtn);
  t.required("levelUpPopUp", &levelCompleteScript::levelUpPopUp);
  t.field("levelScore", &levelCompleteScript::levelScore);
  t.field("rewardsPoints", &levelCompleteScript::rewardsPoints);
  t.routine("reveal", &levelCompleteScript::reveal);
  t.op("countScore", &levelCompleteScript::countScore);
}

void LevelFailScript::describe(Type<LevelFailScript>& t) {
  t.required("levelfailedPopUp", &LevelFailScript::levelfailedPopUp);
  t.required("retryBtn", &LevelFailScript::retryBtn);
  t.required("homeBtn", &LevelFailScript::homeBtn);
  t.required("levelFailedText", &LevelFailScript::levelFailedText);
  t.op("showLevelfailedText", &LevelFailScript::showLevelfailedText);
}

// A new mission component needs a line here besides its own describe(); without it the registry
// does not know the class by name. The order follows the describe() functions above, which makes a
// forgotten class easy to spot.
void registerMissionTypes(TypeRegistry& types) {
  types.add<Level_manager>("Level_manager");
  // Easily confused with the line before: Level_manager runs a mission's start and both its ends,
  // while Level_Management plays the surrender and rescue scenes.
  types.add<Level_Management>("Level_Management");
  types.add<Timer>("Timer");
  types.add<TypeWriterEffect>("TypeWriterEffect");
  types.add<Target_click>("Target_click");
  types.add<TargetScript>("TargetScript");
  types.add<InGameUIOperations>("InGameUIOperations");
  types.add<IngmeUIMgr>("IngmeUIMgr");
  types.add<Pause>("Pause");
  types.add<InGame>("InGame");
  types.add<Tween2New>("Tween2New");
  types.add<LevelClearedTween>("LevelClearedTween");
  types.add<Level_FailedTween>("Level_FailedTween");
  // The name starts with a small letter, as the class does, unlike LevelFailScript below.
  types.add<levelCompleteScript>("levelCompleteScript");
  types.add<LevelFailScript>("LevelFailScript");
}

}  // namespace hover::game
