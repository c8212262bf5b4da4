// The two ends of a mission: completion and failure, each in its fixed order
// of steps, with the payments, reports and unlocks they make.
#include <cmath>

#include "engine/services/ServiceHub.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/MissionPeers.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerPeers.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {

// One row of the table below: the scene it belongs to, the config entry that holds its service id,
// the store key that marks it as paid, the coins, and the conditions to meet.
struct Achievement {
  const char* scene;
  std::string_view slot;
  std::string_view flagKey;
  int bonus;
  bool needsThreeMedals;
  bool needsNoCollision;
};

constexpr Achievement kMissionAchievements[] = {
    {"Level3", keys::achievementLevel3NoHits3Medals, keys::Acheivement2, 500, true, true},
    {"Level5", keys::achievementCompleteLevel5, keys::Acheivement6, 1500, false, false},
    {"Level4", keys::achievementLevel4AllMedals, keys::Acheivement5, 1200, true, false},
};

// Builds the label only and multiplies nothing: 4 kills read "4 X 100".
std::string killsText(int kills) { return std::to_string(kills) + " X 100"; }

void stopClock() {
  if (Timer::instance) Timer::instance->TimerStop = true;
}

}  // namespace

// The order matters: the level counter advances before unlockNextMission compares against it, and
// the pay comes after the onlyonce test. That flag is shared with LevelFailed_PopUp, so whichever
// end gets through first is the only one to pay and schedule offers.
void Level_manager::LevelComplete_PopUp() {
  // A mission whose failure has begun (upgrade offer or failure screen) cannot
  // also be completed: it would pay and report a lost mission as won.
  if (Tween2New::instance && Tween2New::instance->failureRaised()) return;
  if (Level2Data) Level2Data->setActive(false);
  showInterstitialOrLoad();
  engine().store().setInt(keys::MenuSet, 1);
  hideMissionOverlays();
  reportAchievements();
  updateDrivingSkill();
  silenceEnemyShip();
  hideDrivingControls();
  advanceCurrentLevel();
  // Steps above this run on every call that passes the failure test; those below run once.
  if (onlyonce) return;

  if (Tween2New::instance) Tween2New::instance->Tweeneffect();
  SoundManager::play(SoundManager::LCSOUND);
  invoke("Brakes", 2.0f);
  stopClock();
  // Wrapped before unlockNextMission, so finishing the last mission compares against 1 and unlocks
  // nothing further once a mission is unlocked.
  if (GlobalVariables::iCurrentLevel > GlobalVariables::iTotalLevels) GlobalVariables::iCurrentLevel = 1;
  MedScore_Txt->text = std::to_string(medals());
  BonScore_Txt->text = std::to_string(Lc_TargetCoins);
  if (TimeBonus_Txt) TimeBonus_Txt->text = std::to_string(TimeBonus_Level);
  if (KillScore_Txt) KillScore_Txt->text = killsText(EnemyKills_Count);
  payCompletion();
  unlockNextMission();
  scheduleOffers();
  onlyonce = true;
}

// Shares onlyonce with the completion, so a failure after a finished completion changes no score
// and pays nothing. The ad, the overlays and the enemy ship are handled before that test, on every
// call.
void Level_manager::LevelFailed_PopUp() {
  showInterstitialOrLoad();
  hideMissionOverlays();
  silenceEnemyShip();
  if (onlyonce) return;

  hideDrivingControls();
  if (Tween2New::instance) {
    Tween2New::instance->ShowUpgradePopUP_LF();
    Tween2New::instance->LFTweenEffect();
  }
  SoundManager::play(SoundManager::LFSOUND);
  stopClock();
  peers::stopHovercraft(engine());
  MedScore_Txt_LF->text = std::to_string(medals());
  payFailure();
  scheduleOffers();
  onlyonce = true;
}

// When no ad is ready one is requested instead, which gives a later call something to show.
void Level_manager::showInterstitialOrLoad() {
  Ads& ads = services(engine()).ads();
  if (ads.isInterstitialReady()) ads.showInterstitial();
  else ads.loadInterstitial();
}

// The minimap must be set in every mission that can end; the target image is optional.
void Level_manager::hideMissionOverlays() {
  L4minimap->setActive(false);
  if (TargetImage) TargetImage->setActive(false);
}

void Level_manager::reportAchievements() {
  const std::string& scene = sceneName();
  for (const Achievement& a : kMissionAchievements) {
    // The stored flag outlasts the scene, so an achievement already paid is skipped on later
    // completions.
    if (scene != a.scene || engine().store().getInt(a.flagKey) == 1) continue;
    if (a.needsThreeMedals && medals() != 3) continue;
    if (a.needsNoCollision && collisions() != 0) continue;
    reportAchievement(std::string(a.slot), std::string(a.flagKey), a.bonus);
  }
}

// Only a report that succeeds sets the flag and pays: a failed one leaves the
// achievement to be tried again at the next qualifying completion.
void Level_manager::reportAchievement(const std::string& slot, const std::string& flagKey, int bonus) {
  Services& s = services(engine());
  Engine& e = engine();
  // The key and bonus are copied and the component is not captured, so a reply that arrives after
  // this call has returned still works; only the engine must outlive it.
  s.gameServices().reportProgress(s.config().get(slot), 100, [&e, flagKey, bonus](bool ok) {
    if (!ok) return;
    e.store().setInt(flagKey, 1);
    if (Ref<GameManager> gm = GameManager::Instance(e)) gm->addCoins(bonus);
  });
}

// Rewards the margin below the collision limit: with a limit of 5, 2 hits add 3 and 5 hits add 0.
// Going over costs a flat 1, however many hits, and only while the skill is above 0. The
// leaderboard hears of the first case only.
void Level_manager::updateDrivingSkill() {
  Ref<GameManager> gm = GameManager::Instance(engine());
  if (!gm) return;
  const int hits = collisions();
  if (hits <= Collision_Limits) {
    gm->Driving_Skills += static_cast<float>(Collision_Limits - hits);
    engine().store().setFloat(keys::DrivingSkills, gm->Driving_Skills);
    Services& s = services(engine());
    // The score is sent as a whole number with the fraction cut off, so 12.7 is reported as 12.
    s.gameServices().reportScore(s.config().get(keys::leaderboardTopPlayers),
                                 static_cast<long long>(std::trunc(gm->Driving_Skills)));
  } else if (gm->Driving_Skills > 0) {
    gm->Driving_Skills -= 1.0f;
    engine().store().setFloat(keys::DrivingSkills, gm->Driving_Skills);
  }
}

// Only where the on-screen steering exists; its switch button, the medal panel
// and the pause button go with it.
void Level_manager::hideDrivingControls() {
  GameObject* group = peers::steeringGroup(engine());
  if (!group) return;
  group->setActive(false);
  if (GameObject* toggle = peers::steeringSwitchButton(engine())) toggle->setActive(false);
  if (Ref<HoverOperation> hover = HoverOperation::instance) {
    hover->Medal_Panel->setActive(false);
    hover->pause_Btn->setActive(false);
  }
}

// Advances only while the counter equals the running scene's index, so a repeated call is
// harmless: in scene 3 the counter goes from 3 to 4, and the next call finds 4 and leaves it.
void Level_manager::advanceCurrentLevel() {
  if (GlobalVariables::iCurrentLevel == engine().system<SceneManager>().activeSceneIndex())
    ++GlobalVariables::iCurrentLevel;
}

// Sets InLevelCoins to the mission's target coins and pays the time bonus on top: 200 target coins
// and a bonus of 50 pay 250.
void Level_manager::payCompletion() {
  InLevelCoins = Lc_TargetCoins;
  if (Ref<GameManager> gm = GameManager::Instance(engine())) {
    gm->addCoins(TimeBonus_Level + InLevelCoins);
    gm->addMedals(medals());
  }
}

// Raises the stored count by at most one per call, and never lowers it: with the counter at 4, a
// count of 3 becomes 4, while a count of 6 stays.
void Level_manager::unlockNextMission() {
  SettingsStore& store = engine().store();
  const int unlocked = store.getInt(GlobalVariables::sTotalUnlockedLevels);
  if (unlocked < GlobalVariables::iCurrentLevel) store.setInt(GlobalVariables::sTotalUnlockedLevels, unlocked + 1);
}

void Level_manager::scheduleOffers() {
  if (Ref<GameManager> gm = GameManager::Instance(engine())) {
    gm->RANDOM_GENE();
    gm->SET_TAG();
  }
  // Scheduled even when there is no game manager.
  invoke("POPO_LM", 4.0f);
}

// Medals and kills earn the same rate, so 2 medals and 3 kills pay five times
// kFailureCoinsPerItem. A scene without the kill text skips that sum and pays InLevelCoins as it
// stands.
void Level_manager::payFailure() {
  if (KillScore_Txt_LF) {
    KillScore_Txt_LF->text = killsText(EnemyKills_Count);
    InLevelCoins = (medals() + EnemyKills_Count) * kFailureCoinsPerItem;
  }
  if (Ref<GameManager> gm = GameManager::Instance(engine())) gm->addCoins(InLevelCoins);
}

}  // namespace hover::game
