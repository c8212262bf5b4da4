/*
 * Turns load requests into scene changes. Requests are checked against the build list and only
 * stored as a name; endFrame() takes that name and performs the load, while loadNow() performs it
 * directly. The new scene is built beside the old one, which is unloaded only after the build has
 * succeeded, so a failed load leaves the active scene in place.
 */
#include "engine/scene/SceneManager.hpp"

#include <utility>

#include "engine/core/Text.hpp"
#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace hover {

// Problems in the build list are reported without stopping construction, and the layers are
// defined here, before any scene that names them is built.
SceneManager::SceneManager(Engine& engine) : engine_(engine), list_(BuildList::read(engine.assets())) {
  for (const auto& e : list_.errors) engine_.reportError("SceneManager", e);
  list_.defineLayers(engine_.world());
}

std::string SceneManager::sceneName(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
  return list_.scenes[static_cast<std::size_t>(buildIndex)];
}

bool SceneManager::listed(std::string_view name, const char* where) {
  if (name.empty()) {
    engine_.reportError(where, "no scene name given");
    return false;
  }
  if (list_.indexOf(name) >= 0) return true;
  engine_.reportError(where, "no scene '" + std::string(name) + "' in the build list" +
                                 jsonfiles::didYouMean(name, list_.scenes));
  return false;
}

void SceneManager::loadScene(std::string_view name) {
  // A refused name leaves an earlier request of the same frame standing.
  if (listed(name, "SceneManager.loadScene")) pending_ = name;
}

void SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    engine_.reportError("SceneManager.loadScene", "no scene at build index " + std::to_string(buildIndex) + " (" +
                                                      std::to_string(sceneCount()) + " in the build list)");
    return;
  }
  pending_ = sceneName(buildIndex);
}

void SceneManager::reload() {
  if (active_.empty()) {
    engine_.reportError("SceneManager.reload", "no scene is loaded");
    return;
  }
  pending_ = active_;
}

bool SceneManager::loadNow(std::string_view name) {
  // A request already waiting in pending_ is not cleared, so it still runs at the next endFrame().
  return listed(name, "SceneManager.loadNow") && perform(std::string(name));
}

void SceneManager::endFrame() {
  // Taken first: the new scene's awake may ask for the next load.
  const std::string name = std::exchange(pending_, {});
  if (!name.empty()) perform(name);
}

bool SceneManager::perform(const std::string& name) {
  SceneLoader loader(engine_, SceneLoader::Lookup::Scene);
  if (!loader.buildScene(name)) {
    engine_.reportError("SceneManager", "scene '" + name + "' not loaded:\n" + text::join(loader.errors(), "\n"));
    engine_.world().flushDestroys();  // what the failed build made goes now, unseen
    return false;
  }
  // The new roots already stand in the world next to the old scene's, so they are passed along to
  // tell the two apart.
  engine_.world().unloadScene(loader.roots());
  try {
    // A store that fails to checkpoint is reported, but by now the old scene is unloaded, so the
    // load goes on.
    engine_.store().checkpoint();
  } catch (const std::exception& e) {
    engine_.reportError("store", e.what());
  }
  // Set before the event and the commit, so listeners and waking objects that ask for the active
  // scene get the new name.
  active_ = name;
  engine_.events().emit("scene", name);
  loader.commit();
  return true;
}

}  // namespace hover
