// The mission events' buttons and the delayed calls they schedule: the rescue
// and verify buttons, the "Level4" parachutist rescue, the "Level3" drop, the
// bomb drop, and the controls laid out at once when the tutorial is over.
#include "engine/host/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Radar.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Timer.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/MissionLinks.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game {
namespace {

void removeFromRadar(Engine& engine, const Ref<GameObject>& object) {
  if (!object) return;
  if (Ref<Radar> radar = engine.world().findObjectOfType<Radar>(false)) radar->remove(*object);
}

void setText(const Ref<GameObject>& holder, const char* text) {
  if (!holder) return;
  holder->setActive(true);
  if (Ref<Text> widget = holder->getComponentInChildren<Text>(true)) widget->text = text;
}

void setInteractable(const Ref<GameObject>& button, bool on) {
  if (!button) return;
  if (Ref<Button> b = button->getComponent<Button>()) b->interactable = on;
}

void completeMission(Engine& engine) {
  if (const Ref<Level_manager> manager = levelManager(engine)) manager->LevelComplete_PopUp();
}

}  // namespace

// The group whose trigger was entered last is rescued; the first button's
// count reveals the next group, then the last one, then the destination.
void HoverOperation::Rescue_AI() {
  rescued();
  if (const Ref<Timer> timer = missionTimer(engine())) {
    if (timer->RescueCount == 1) setShown(AI_group2, true);
    if (timer->RescueCount == 2) setShown(GroupAero, true);
    if (timer->RescueCount == 3) {
      setShown(Baloon, true);
      setShown(Pcylinder, true);
    }
  }
  hideRescueButtons();
  if (IsBoatTriggered) verify(false);
}

void HoverOperation::Rescue_AI2() {
  rescued();
  hideRescueButtons();
  if (IsBoatTriggered) verify(true);
}

void HoverOperation::rescued() {
  removeFromRadar(engine(), TempGameObj);
  SoundManager::play(SoundManager::DASH);
  if (const Ref<Timer> timer = missionTimer(engine())) timer->RescueCount += 1;
}

// Both buttons and the group go. The last trigger entered may have been a
// pickup that is gone by now.
void HoverOperation::hideRescueButtons() {
  setShown(Rescue_Btn2, false);
  setShown(Rescue_Btn, false);
  setShown(TempGameObj, false);
}

// Once the hovercraft has stayed by a boat to verify, every rescue button is a
// verification: the controls go and the message stays.
void HoverOperation::verify(bool secondButton) {
  setShown(MainCanvas, false);
  setText(Verify_text, kVerifyingText);
  if (secondButton) {
    SoundManager::play(SoundManager::BUGAL);
    oneTime = true;
  } else {
    oneTime2 = true;
  }
}

void HoverOperation::TextOFF_RESCUE() { setShown(Verify_text, false); }

void HoverOperation::L4Rescue() {
  setInteractable(Rescue_Btn, false);
  invoke("OFF_INTREACTABLE", 5);
  const Ref<GameObject>* parachutes[3] = {&parachute1, &parachute2, &parachute3};
  int k = 0;
  while (k < 3 && !(*parachutes[k] && (*parachutes[k])->activeSelf())) ++k;
  if (k == 3) return;
  GameObject& parachute = **parachutes[k];
  const Ref<Level_manager> manager = levelManager(engine());
  SoundManager::play(SoundManager::DASH);
  if (manager) {
    bool* released[3] = {&manager->ShowParachute, &manager->ShowParachute2, &manager->ShowParachute3};
    *released[k] = true;  // not dropped again
  }
  if (k == 1) rescueClicked_L4 = true;
  if (k == 2) rescueClicked3_L4 = true;
  setShown(Rescue_Btn, false);
  if (GlowEffect) GlowEffect.instantiate(engine(), parachute.transform().position(), parachute.transform().rotation());
  invoke("falseparachute", k == 0 ? 0.0f : 0.2f);
  removeFromRadar(engine(), Ref<GameObject>(parachute));
  invoke("falseShow", 3);
  if (manager) manager->ParachuteCount += 1;
  DoneL4 = true;
  if (manager && manager->ParachuteCount == 3) invoke("Delay_LC", 2);
}

// Every parachutist still out goes, and its landing area with it.
void HoverOperation::falseparachute() {
  const std::pair<const Ref<GameObject>*, const Ref<GameObject>*> drops[] = {
      {&parachute1, &Para_Area1}, {&parachute2, &Para_Area2}, {&parachute3, &Para_Area3}};
  for (const auto& [parachute, area] : drops) {
    if (!*parachute || !(*parachute)->activeSelf()) continue;
    (*parachute)->setActive(false);
    if (!*area) continue;
    if (area == &Para_Area2) (*area)->setActive(false);
    engine().world().destroy(**area);
  }
}

void HoverOperation::falseShow() { DoneL4 = false; }

void HoverOperation::OFF_INTREACTABLE() { setInteractable(Rescue_Btn, true); }

void HoverOperation::Drop() {
  setShown(Baloon, false);
  setShown(DropBtn, false);
  setShown(AllGroup, true);
  invoke("L3Done", 2);
}

void HoverOperation::L3Done() { completeMission(engine()); }

void HoverOperation::Delay_LC() { completeMission(engine()); }

// The bomb is pushed once along the hovercraft's heading; where it lands is the bomb's own business.
void HoverOperation::SetBomb() {
  if (Bombs_Template && generate_POINT) {
    tempBombClone = Bombs_Template.instantiate(engine(), generate_POINT->transform().position());
    Temp_RigidBody = tempBombClone ? tempBombClone->getComponent<Rigidbody>() : Ref<Rigidbody>();
    if (Temp_RigidBody) Temp_RigidBody->addForce(transform().forward() * kBombPush);
  }
  invoke("SetBTN_Off", 1.5f);
}

void HoverOperation::SetBTN_Off() { setShown(SetBomb_Btn, false); }

// The controls as they stand once the tutorial is done.
void HoverOperation::NOHELP() {
  const TweenOptions settle{.time = 0.5f, .ease = Ease::Spring};
  tween::scaleTo(*Medal_Panel, Vec3(SteeringWheel::kMedalPanelScale), settle);
  tween::scaleTo(*pause_Btn, Vec3(SteeringWheel::kPauseButtonScale), settle);
  const Ref<SteeringWheel> wheel = steeringWheel(engine());
  if (wheel) {
    setShown(wheel->AnchorObj, true);
    setChildShown(wheel->AnchorObj, 0, false);
  }
  if (const Ref<Level_manager> manager = levelManager(engine())) {
    setShown(manager->ThrottleObj, true);
    setChildShown(manager->ThrottleObj, 1, false);
    if (manager->DamageObj) manager->DamageObj->transform().setLocalScale(Vec3(0.6f));
    setChildShown(manager->DamageObj, 0, false);
  }
  if (wheel) {
    setShown(wheel->Group, true);
    setShown(wheel->Switch_control_BTN, true);
    setChildShown(wheel->Switch_control_BTN, 0, false);
    setChildShown(wheel->Switch_control_BTN, 1, false);
  }
}

}  // namespace hover::game
