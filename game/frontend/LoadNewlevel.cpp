/*
 * Waits out the loading scene's fixed time, then checks every frame-step whether the terms page
 * has closed before it loads the next scene. The destination is worked out only after both waits,
 * so a name stored while they run still counts.
 */
#include "game/frontend/LoadNewlevel.hpp"

#include "engine/host/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

void LoadNewlevel::start() { startRoutine(loadAfterWait()); }

Routine LoadNewlevel::loadAfterWait() {
  co_await seconds(kWaitSeconds);
  // A missing manager or page counts as closed, so the wait ends without them.
  co_await until([this] { return !termsPageOpen(); });
  engine().system<SceneManager>().loadScene(destination());
}

bool LoadNewlevel::termsPageOpen() const {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  return manager && manager->TermsCondiotionPage && manager->TermsCondiotionPage->activeInHierarchy();
}

std::string LoadNewlevel::destination() const {
  const std::string& wanted = GlobalVariables::sSceneToBeLoaded;
  // A negative index means the name is not in the build list.
  if (!wanted.empty() && engine().system<SceneManager>().sceneIndex(wanted) >= 0) return wanted;
  engine().reportError("LoadNewlevel", "GlobalVariables.sSceneToBeLoaded is '" + wanted +
                                           "', not a scene of the build list; loading \"Menu\" instead");
  return std::string(scenes::Menu);
}

}  // namespace hover::game
