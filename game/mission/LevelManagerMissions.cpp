// Where the mission-specific steps join the level manager's flow, each mission
// chosen by the running scene's name: the openings at start, the per-frame
// checks, and the "Level7" bomb areas. The briefing and the "Level1" hints are
// in LevelManagerBriefing.cpp, "Level4" in LevelManagerLevel4.cpp, "Level8" in
// LevelManagerLevel8.cpp.
#include "engine/host/Engine.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Timer.hpp"
#include "game/player/MissionLinks.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {

constexpr int kMineHintShown = 2;

bool hasBriefing(const std::string& scene) {
  return scene == "Level1" || scene == "Level2" || scene == "Level3" || scene == "Level6" || scene == "Level7" ||
         scene == "Level8";
}

}  // namespace

void Level_manager::runStartOpenings() {
  const std::string& scene = sceneName();
  if (scene == "Level2" && engine().store().getInt(keys::SHOW_MINE) != kMineHintShown) {
    setShown(S_M_P, true);
    engine().store().setInt(keys::SHOW_MINE, kMineHintShown);
  }
  if (scene == "Level7") placeBombs();
}

void Level_manager::runBriefingOrOpening() {
  const std::string& scene = sceneName();
  if (hasBriefing(scene)) briefing();
  if (scene != "Level4") return;
  const int retried = engine().store().getInt(keys::RetryClicked);
  if (retried == 0) openLevel4();
  if (retried == 1) invoke("DirectLevel4", 0.5f);
}

void Level_manager::runMissionChecks() {
  if (mission_ == 4) dropParachutes();
  if (mission_ == 7 && DiffuseCount >= 3 && !onceL7) {
    LevelComplete_PopUp();
    onceL7 = true;
  }
  if (mission_ == 8) checkLevel8();
}

void Level_manager::silenceEnemyShip() {
  if (sceneName() == "Level6") EnemyVisit2::silenceEscortShip();
}

// Each area shows one of its three placements, drawn with equal chance.
void Level_manager::placeBombs() {
  const std::pair<Ref<GameObject>*, int*> areas[] = {
      {&Area1, &Area1Count}, {&Area2, &Area2Count}, {&Area3, &Area3Count}};
  for (const auto& [area, count] : areas) {
    *count = engine().random().rangeInclusive(1, 3);
    setChildShown(*area, *count - 1, true);
  }
}

// The mission timer may start after the controller, so it is found when its
// instance is not set yet.
void Level_manager::setTimerStopped(bool stopped) {
  if (const Ref<Timer> timer = missionTimer(engine())) timer->TimerStop = stopped;
}

}  // namespace hover::game
