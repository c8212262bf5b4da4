// The mission events the hovercraft's contacts raise: finish lines, rescue
// groups, bomb sites, jet triggers, the tutorial brake and the mines pop-up,
// and the per-frame rules of the rescue and jet missions. Each row is an
// independent check bound to a mission by the scene's name.
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/mission/AreaLevelfail.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Timer.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/MissionLinks.hpp"
#include "game/player/PlayerPeers.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The site a trigger's name stands for, in the order the names are tested,
// with the hovercraft's marker of that site; null when it is no bomb site.
Ref<GameObject> const* bombSiteMarker(const HoverOperation& hover, std::string_view name) {
  if (contains(name, "B1")) return &hover.TempB1;
  if (contains(name, "B2")) return &hover.TempB2;
  if (contains(name, "B3")) return &hover.TempB3;
  if (contains(name, "BCaveSpot")) return &hover.TempBCave;
  return nullptr;
}

bool isRescueMission(const std::string& scene) { return scene == "Level3" || scene == "Level5" || scene == "Level6"; }

int rescueCount(Engine& engine) {
  const Ref<Timer> timer = missionTimer(engine);
  return timer ? timer->RescueCount : 0;
}

void showLabelled(const Ref<GameObject>& button, const char* label) {
  if (!button) return;
  button->setActive(true);
  if (Ref<Text> text = button->getComponentInChildren<Text>(true)) text->text = label;
}

}  // namespace

// The rows that come before the pickups of trigger entry.
void HoverOperation::missionEntryFirst(Collider& trigger, const std::string& scene) {
  GameObject& go = trigger.gameObject();
  if (scene == "Level2" && go.compareTag("EndStation")) finish(trigger);
  if (contains(go.name(), "BrakeTut")) brakeTutorial(go);
  if (scene == "Level6" && go.compareTag("EndStation") && EnemyVisit::instance &&
      EnemyVisit::instance->PrisonersCount == 2) {
    SoundManager::play(SoundManager::LCSOUND);
    finish(trigger);
    engine().world().destroy(go);
  }
  if (scene == "Level8" && go.compareTag("EndStation"))
    if (const Ref<Level_manager> manager = levelManager(engine())) manager->LevelComplete_PopUp();
  if (scene == "Level8" && contains(go.name(), "L8Plane"))
    if (const Ref<Level_manager> manager = levelManager(engine())) setShown(manager->ManualBlast_btn, true);
}

// The rows that come after the pickups.
void HoverOperation::missionEntryLast(Collider& trigger, const std::string& scene) {
  GameObject& go = trigger.gameObject();
  if (scene == "Level3" && go.compareTag("EndStation") && rescueCount(engine()) > 2) {
    // The drop button completes the mission, not the arrival.
    peers::stopHovercraft(engine());
    setShown(DropBtn, true);
    trigger.setEnabled(false);
    setShown(Baloon, false);
    setChildShown(Ref<GameObject>(go), 0, false);
  }
  if (scene == "Level3" && (go.compareTag("Rescue") || go.compareTag("Safe") || go.compareTag("Intruder")))
    peers::stopHovercraft(engine());
  if (contains(go.name(), "S_M_P")) slideMinesPop();
  if (contains(go.name(), "JetAttack")) setShown(Level5Jet, true);
  if (contains(go.name(), "AttackJet2")) setShown(Level5Jet2, true);
  if (contains(go.name(), "AttackJet3")) setShown(Level5Jet3, true);
}

// Finishing: the finish line goes (collider, balloon, marker) and the mission completes.
void HoverOperation::finish(Collider& trigger) {
  trigger.setEnabled(false);
  setShown(Baloon, false);
  setChildShown(Ref<GameObject>(trigger.gameObject()), 0, false);
  if (const Ref<Level_manager> manager = levelManager(engine())) manager->LevelComplete_PopUp();
}

// Time slows while the anchor button is shown on top; a second later it runs again.
void HoverOperation::brakeTutorial(GameObject& trigger) {
  if (const Ref<SteeringWheel> wheel = steeringWheel(engine())) setShown(wheel->TutFade, true);
  if (const Ref<BoatController> boat = boatController(engine()); boat && boat->AnchorObj) {
    boat->AnchorObj->setActive(true);
    boat->AnchorObj->transform().setAsLastSibling();
  }
  engine().time().setTimeScale(0.5f);
  engine().world().destroy(trigger);
  invoke("offbrakes", 1);
}

void HoverOperation::offbrakes() {
  engine().time().setTimeScale(1);
  if (const Ref<SteeringWheel> wheel = steeringWheel(engine())) setShown(wheel->TutFade, false);
  if (const Ref<BoatController> boat = boatController(engine())) setChildShown(boat->AnchorObj, 0, false);
}

void HoverOperation::slideMinesPop() {
  SoundManager::play(SoundManager::Whoosh);
  if (!minesPop) return;
  tween::moveLocalX(*minesPop, 0, {.time = 0.5f, .ease = Ease::Spring});
  tween::moveLocalX(*minesPop, -1000, {.time = 0.5f, .delay = 3, .ease = Ease::Spring});
}

void HoverOperation::onTriggerStay(Collider& other) {
  const std::string& scene = sceneName();
  if (isRescueMission(scene)) {
    rescueStay(other.gameObject());
    burn(other.gameObject(), scene);
  }
  missionStay(other, scene);
}

// Rescue groups, and the boats to verify in "Intruder" and "Safe" zones.
void HoverOperation::rescueStay(GameObject& zone) {
  if (contains(zone.name(), "AI_Group1") && !oneTime2) setShown(Rescue_Btn, true);
  if (contains(zone.name(), "AI_Group2") && !oneTime) setShown(Rescue_Btn2, true);
  if (zone.compareTag("Intruder")) {
    IsBoatTriggered = true;
    if (!BtnPressed && !oneTime) showLabelled(Rescue_Btn2, kVerifyLabel);
  }
  if (zone.compareTag("Safe")) {
    IsBoatTriggered = true;
    if (!BtnPressed && !oneTime2) showLabelled(Rescue_Btn, kVerifyLabel);
  }
}

void HoverOperation::missionStay(Collider& trigger, const std::string& scene) {
  GameObject& go = trigger.gameObject();
  // The hovercraft is held at a site, with the set-bomb button offered, until
  // a bomb has landed there (the bomb hides the site's marker). Held for the
  // whole stay, it could never leave: the hold puts the throttle back to the
  // middle on every step, whatever the player does.
  const Ref<GameObject>* marker = bombSiteMarker(*this, go.name());
  if (marker && (!*marker || (*marker)->activeSelf())) {
    setShown(SetBomb_Btn, true);
    if (Ref<MeshRenderer> mesh = go.getComponent<MeshRenderer>()) mesh->setEnabled(false);
    peers::stopHovercraft(engine());
  }
  if (scene != "Level1" || !go.compareTag("EndStation")) return;
  const Ref<BoatController> boat = boatController(engine());
  if (boat && boat->AnchorClickBool) {
    if (engine().store().getInt(keys::TUTORIAL_OVER) != 1) engine().store().setInt(keys::TUTORIAL_OVER, 1);
    finish(trigger);
  }
}

// The per-frame rules of the rescue, parachute and jet missions.
void HoverOperation::missionFrame() {
  if (mission_ == 5) watchJets();
  if (mission_ == 3) halfWayMessage();
  if (mission_ == 4) offerParachuteRescue();
}

void HoverOperation::watchJets() {
  const Vec3 here = transform().position();
  auto near = [&](const Ref<GameObject>& jet, float range) {
    return jet && distance(here, jet->transform().position()) <= range;
  };
  if (near(Level5Jet, kJetRange) && !DoneL3) {
    setShown(L5MissileDrop, true);
    invoke("Attack", 2);
    DoneL3 = true;
  }
  if (near(Level5Jet3, kJetRange) && !FoundIntruder) {
    setShown(L5MissileDrop, true);
    invoke("Attack2", 2);
    FoundIntruder = true;
  }
  if (near(Level5Jet2, kSecondJetRange) && !DoneL4) {
    if (L5MissileDrop2) {
      L5MissileDrop2->setActive(true);
      L5MissileDrop2->transform().setParent(nullptr, true);
    }
    DoneL4 = true;
  }
}

void HoverOperation::Attack() {
  if (AfterBurnerEnemyDestroy)
    L5Attack = AfterBurnerEnemyDestroy.instantiate(engine(), transform().position() + Vec3(150, 0, 0),
                                                   transform().rotation());
  if (L5MissileDrop) engine().world().destroy(*L5MissileDrop);
}

void HoverOperation::Attack2() {
  if (AfterBurnerEnemyDestroy)
    L5Attack2 = AfterBurnerEnemyDestroy.instantiate(engine(), transform().position() + Vec3(150, 0, 0),
                                                    transform().rotation());
  if (L5MissileDrop2) engine().world().destroy(*L5MissileDrop2);
}

// After the second rescue: the message, the last group, and the drowning countdown stops.
void HoverOperation::halfWayMessage() {
  const Ref<Timer> timer = missionTimer(engine());
  if (!timer || timer->RescueCount != 2 || IsTriggeredToFire || onlyonce2) return;
  showLabelled(Verify_text, kHalfWayText);
  setShown(GroupAero, true);
  invoke("TextOFF_RESCUE", 5);
  timer->rescue = false;
  onlyonce2 = true;
}

int HoverOperation::parachuteToOffer(const bool reached[3], const bool active[3], bool landed, bool thirdLanded) {
  const bool clear[3] = {!landed, !landed, !thirdLanded};
  for (int k = 0; k < 3; ++k) {
    if (!reached[k] || !clear[k]) continue;
    // The first within reach decides this frame, offered only when it is the one out.
    const bool alone = active[k] && !active[(k + 1) % 3] && !active[(k + 2) % 3];
    return alone ? k + 1 : -1;
  }
  return 0;
}

void HoverOperation::offerParachuteRescue() {
  if (DoneL4) setShown(Rescue_Btn, false);
  const Vec3 here = transform().position();
  const Ref<GameObject>* parachutes[3] = {&parachute1, &parachute2, &parachute3};
  bool reached[3];
  bool active[3];
  for (int k = 0; k < 3; ++k) {
    const Ref<GameObject>& p = *parachutes[k];
    reached[k] = p && distance(here, p->transform().position()) <= kRescueRange;
    active[k] = p && p->activeSelf();
  }
  const Ref<AreaLevelfail> area = AreaLevelfail::Instance;
  const int offer = parachuteToOffer(reached, active, area && area->Entered, area && area->Entered2);
  if (offer > 0) setShown(Rescue_Btn, true);
  if (offer == 0) setShown(Rescue_Btn, false);
}

}  // namespace hover::game
