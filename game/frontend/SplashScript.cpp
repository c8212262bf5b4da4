/*
 * Plays the title movie on waking and leaves for the menu through the loading scene, on a call to
 * StartGame or after an idle wait. Both routes meet in StartGame, whose started_ flag keeps the
 * idle routine from loading again.
 */
#include "game/frontend/SplashScript.hpp"

#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "game/promo/ReadXML.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

void SplashScript::awake() {
  services(engine()).movie().play(kTitleMovie, {.background = "black", .showControls = false,
                                                .scaling = MovieScaling::Fill});
}

void SplashScript::start() {
  if (idleStartSeconds > 0) startRoutine(startWhenIdle());
}

Routine SplashScript::startWhenIdle() {
  co_await until([this] { return !services(engine()).movie().isPlaying(); });
  // The count begins when the movie ends, and a pop-up delays the start without restarting it:
  // with 10 s set, one closed at 14 s lets the start through then.
  co_await seconds(idleStartSeconds);
  co_await until([this] { return !covered(); });
  if (!started_) StartGame(false);
}

bool SplashScript::covered() const {
  for (const Ref<GameObject>& popUp : coverings)
    if (popUp && popUp->activeInHierarchy()) return true;
  return false;
}

// Through "Loading", not straight to "Menu": the game manager shows the first
// run's terms page only where it wakes in "Loading".
void SplashScript::StartGame(bool promoClicked) {
  started_ = true;
  if (promoClicked) services(engine()).browser().open(ReadXML::crossPromoLink);
  GlobalVariables::sSceneToBeLoaded = std::string(scenes::Menu);
  engine().system<SceneManager>().loadScene(scenes::Loading);
}

}  // namespace hover::game
