#include "game/mission/InGameUIOperations.hpp"

#include <map>

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerPeers.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void InGameUIOperations::OnClick(const std::string& name) {
  using Action = void (InGameUIOperations::*)();
  static const std::map<std::string, Action, std::less<>> actions = {
      {"Pause", &InGameUIOperations::pause},
      {"pClose", &InGameUIOperations::closePause},
      {"pRetry", &InGameUIOperations::retryFromPause},
      {"pHome", &InGameUIOperations::home},
      {"LF_Retry", &InGameUIOperations::retryFromFailure},
      {"LC_Next", &InGameUIOperations::nextMission},
      {"LC_Close", &InGameUIOperations::closeResult},
      {"LF_Close", &InGameUIOperations::closeResult},
  };
  // "Horn", "pSound" and unknown names have no action.
  if (auto it = actions.find(name); it != actions.end()) (this->*(it->second))();
}

void InGameUIOperations::pause() {
  peers::stopHovercraft(engine());
  SoundManager::play(SoundManager::NEC);
  PausePopUp->setActive(true);
  // The driving controller switches the engine sound back on at the next throttle.
  if (Ref<HoverOperation> hover = HoverOperation::instance)
    if (Ref<AudioSource> engineSound = hover->gameObject().getComponent<AudioSource>()) engineSound->setEnabled(false);
  engine().time().setTimeScale(0);
}

void InGameUIOperations::closePause() {
  SoundManager::play(SoundManager::NEC);
  engine().time().setTimeScale(1);
  PausePopUp->setActive(false);
}

void InGameUIOperations::retryFromPause() {
  SoundManager::play(SoundManager::NEC);
  engine().time().setTimeScale(1);
  stopHovercraft();
  engine().store().setInt(keys::RetryClicked, 1);
  engine().system<SceneManager>().reload();
}

void InGameUIOperations::home() {
  SoundManager::play(SoundManager::NEC);
  engine().time().setTimeScale(1);
  GlobalVariables::sSceneToBeLoaded = scenes::Menu;
  SceneManager& scenes = engine().system<SceneManager>();
  scenes.loadScene(scenes::Menu);
  if (scenes.activeSceneName() == "Level4") engine().store().setInt(keys::RetryClicked, 1);
}

void InGameUIOperations::retryFromFailure() {
  SoundManager::play(SoundManager::NEC);
  engine().time().setTimeScale(1);
  stopHovercraft();
  engine().system<SceneManager>().reload();
}

// After the last mission there is no next one: the button leads home. Leaving
// a result screen always runs the game at full speed again, as every other
// way out does, so a pause opened over the screen cannot freeze the next scene.
void InGameUIOperations::nextMission() {
  SoundManager::play(SoundManager::NEC);
  engine().store().setInt(keys::CommandDone, 0);
  engine().time().setTimeScale(1);
  SceneManager& scenes = engine().system<SceneManager>();
  const std::string next = missionScene(GlobalVariables::iCurrentLevel);
  if (scenes.sceneIndex(next) >= 0) {
    scenes.loadScene(next);
  } else {
    GlobalVariables::sSceneToBeLoaded = scenes::Menu;
    scenes.loadScene(scenes::Menu);
  }
}

void InGameUIOperations::closeResult() {
  SoundManager::play(SoundManager::NEC);
  engine().time().setTimeScale(1);
  GlobalVariables::sSceneToBeLoaded = scenes::Menu;
  engine().system<SceneManager>().loadScene(scenes::Menu);
}

// Throttle released and the anchor dropped before the scene goes.
void InGameUIOperations::stopHovercraft() {
  peers::setDriveForce(engine(), 0);
  peers::stopHovercraft(engine());
}

}  // namespace hover::game
