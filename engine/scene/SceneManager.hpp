#pragma once
// The build list and the loaded scene: load by name or build index, reload, the
// active scene's name and index; and the asset check of `hover check`.
//
// loadScene() only asks: the calling code goes on, and the load happens at the
// end of the frame, after the frame's destroys. Of several requests in one frame
// the last valid one wins; a name that is empty or not in the build list (an index
// out of range) changes nothing and records an `error` event. The load builds the
// new scene first (fields set, references resolved, nothing awake; see SceneLoader).
// If it has errors, an `error` event lists them and the current scene stays. Else
// every object not kept across loads is destroyed, the store is checkpointed, a
// `scene` event names the scene, and its objects wake and are enabled in file order;
// they start before their first update.
//
// Made with the engine's first use of engine.system<SceneManager>(), which reads
// assets/build.json (problems are recorded as `error` events) and defines its layers.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/scene/BuildList.hpp"

namespace hover {

class SceneManager final : public EngineSystem {
 public:
  explicit SceneManager(Engine& engine);
  int order() const override { return 1000; }  // after other systems' end-of-frame work
  void endFrame() override;

  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  void reload();  // the active scene, again
  // At once, for the host's boot; false (and an `error` event) when it did not load.
  bool loadNow(std::string_view name);

  const std::string& activeSceneName() const { return active_; }
  int activeSceneIndex() const { return list_.indexOf(active_); }  // -1 before the first load
  int sceneCount() const { return static_cast<int>(list_.scenes.size()); }
  std::string sceneName(int buildIndex) const;  // empty when out of range
  int sceneIndex(std::string_view name) const { return list_.indexOf(name); }
  const BuildList& buildList() const { return list_; }
  // The scene a request of this frame will load, or empty.
  const std::string& pendingScene() const { return pending_; }

 private:
  bool listed(std::string_view name, const char* where);
  bool perform(const std::string& name);

  Engine& engine_;
  BuildList list_;
  std::string active_;
  std::string pending_;
};

// What `hover check` finds in an asset folder.
struct AssetReport {
  std::vector<std::string> errors;   // each is a fault: the folder does not pass
  std::vector<std::string> notices;  // worth knowing, not a fault
};

// Looks at a scene that built cleanly, before it is thrown away (nothing of it
// woke), and adds what it finds worth knowing.
using SceneInspector = std::function<void(Engine& engine, const std::string& file, const std::vector<GameObject*>& roots,
                                          std::vector<std::string>& notices)>;

struct CheckOptions {
  std::vector<std::string> gameTypes;  // component types named in a notice when a file could add them and none does
  std::vector<SceneInspector> inspectors;
};

// Every problem of the asset folder: the build list, each scene it lists (and
// that its file exists), each template on its own. A broken template (or other
// file a field needs) is reported once, followed by one line of the places that
// use it; those places are not built. Builds into a scratch engine with the given
// types and keeps nothing; no component hook runs.
AssetReport checkAssets(const std::filesystem::path& assets, const TypeRegistry& types,
                        const CheckOptions& options = {});

}  // namespace hover
