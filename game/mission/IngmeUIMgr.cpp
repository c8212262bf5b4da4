/*
 * Turns a button's name into a click sound and, for four of the names, a change to the clock, the
 * pause panel or the next scene's name; an unknown name does nothing, not even a sound.
 */
#include "game/mission/IngmeUIMgr.hpp"

#include "engine/host/Engine.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

void IngmeUIMgr::OnClick(const std::string& name) {
  if (name == "pRetry") {
    SoundManager::play(SoundManager::NEC);
    engine().time().setTimeScale(1);
  } else if (name == "pHome") {
    SoundManager::play(SoundManager::NEC);
    engine().time().setTimeScale(1);
    GameEnums::sSceneToBeLoaded = scenes::Menu;
  } else if (name == "Pause") {
    SoundManager::play(SoundManager::NEC);
    // Showing or closing the panel leaves the time scale alone; only retry and home set it.
    PausePopUp->setActive(true);
  } else if (name == "pClose") {
    SoundManager::play(SoundManager::NEC);
    PausePopUp->setActive(false);
  } else if (name == "LF_Retry" || name == "LC_Close" || name == "LC_Next" || name == "LF_Close" ||
             name == "MiniMap") {
    SoundManager::play(SoundManager::NEC);
  }
}

}  // namespace hover::game
