// The controller's start, its every-frame work, the hovercraft set-up and the
// actions of the failure screen's buttons. Both ends of a mission are in
// LevelManagerEnds.cpp, the mission-specific steps in LevelManagerMissions.cpp.
#include "game/mission/Level_manager.hpp"

#include <array>

#include "engine/services/ServiceHub.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/MissionPeers.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerPeers.hpp"
#include "game/rewards/RewardedVideo.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {
constexpr std::array<float, 10> kTopSpeeds = {350, 400, 480, 550, 600, 600, 650, 650, 680, 680};
}  // namespace

std::optional<float> Level_manager::topSpeedOf(int index) {
  if (index < 0 || index >= static_cast<int>(kTopSpeeds.size())) return std::nullopt;
  return kTopSpeeds[static_cast<std::size_t>(index)];
}

int Level_manager::timeBonusFor(int minutes, int seconds) { return 60 * minutes + 10 * seconds; }

void Level_manager::start() {
  mission_ = missionOfScene(sceneName());
  services(engine()).ads().loadInterstitial();
  runStartOpenings();
  invoke("Boat1", 0.5f);
  instance = Ref<Level_manager>(this);
  runBriefingOrOpening();
}

void Level_manager::update() {
  TimeBonus();
  runMissionChecks();
}

void Level_manager::TimeBonus() {
  // The bonus follows the clock only while the completion screen can show it;
  // once the clock stops at the end of the mission the bonus holds.
  if (!TimeBonus_Txt || !Timer::instance) return;
  TimeBonus_Level = timeBonusFor(Timer::instance->min, Timer::instance->sec);
}

void Level_manager::Boat1() {
  const int index = GlobalVariables::i_CurrentTrainSelected;
  const std::optional<float> topSpeed = topSpeedOf(index);
  if (!topSpeed) return;
  if (Transform* model = HoverCraftMain->transform().child(index)) model->gameObject().setActive(true);
  peers::setTopSpeed(engine(), *topSpeed);
}

void Level_manager::Brakes() { peers::stopHovercraft(engine()); }

void Level_manager::POPO_LM() {
  if (Ref<GameManager> gm = GameManager::Instance(engine())) gm->POPO();
}

void Level_manager::Continue_LF() {
  if (Tween2New::instance && Tween2New::instance->LF_UPGRADE) Tween2New::instance->LF_UPGRADE->setActive(false);
  LevelFailed_PopUp();
}

// The offer can be open over a pause: the garage must not open frozen.
void Level_manager::Upgrade_LF() {
  engine().time().setTimeScale(1);
  if (sceneName() == "Level4") engine().store().setInt(keys::RetryClicked, 1);
  engine().system<SceneManager>().loadScene(scenes::Upgrade);
}

void Level_manager::WatchVidEarn_Coins() { offerVideoForCoins(engine()); }

const std::string& Level_manager::sceneName() const { return engine().system<SceneManager>().activeSceneName(); }

int Level_manager::medals() const { return HoverOperation::instance ? HoverOperation::instance->Points : 0; }

int Level_manager::collisions() const {
  return HoverOperation::instance ? HoverOperation::instance->CollisionCounter : 0;
}

}  // namespace hover::game
