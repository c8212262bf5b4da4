// The scene and template loader: the input is a scene file, optionally followed by
// template files ("--- NAME" lines, see FuzzSupport.hpp), in an asset folder with
// the game's sounds and layers (assets/audio.json, build.json). The scene is built and,
// when it loads, woken and run for one frame; each template is also built alone,
// as `hover check` does. Every outcome is fine but a crash, a hang or a
// sanitizer report.
#include <filesystem>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/scene/BuildList.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

constexpr std::size_t kMaxFiles = 32;

const hover::BuildList& gameBuildList() {
  static const hover::BuildList list = hover::BuildList::read(HOVER_ASSETS);
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const auto& types = fuzz::types();
  const auto parts = fuzz::splitParts(fuzz::bytes(data, size), kMaxFiles);
  const auto assets = fuzz::freshScratch() / "assets";
  std::filesystem::create_directories(assets);
  std::filesystem::copy_file(std::filesystem::path(HOVER_ASSETS) / "audio.json", assets / "audio.json");
  for (std::size_t i = 1; i < parts.size(); ++i)
    fuzz::writeFile(assets / "templates" / (parts[i].name + ".json"), parts[i].text);
  types.resetGlobals();
  Engine engine(EngineOptions{.assets = assets, .types = &types});
  gameBuildList().defineLayers(engine.world());
  {
    SceneLoader loader(engine, SceneLoader::Lookup::Scene);
    if (loader.buildSceneText(parts[0].text, "scenes/Fuzz.json")) {
      loader.commit();
      engine.step(0.02f);
    }
  }
  engine.world().clear();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    SceneLoader loader(engine, SceneLoader::Lookup::Standalone);
    if (loader.buildTemplate(parts[i].name, nullptr)) loader.discard();
    engine.world().flushDestroys();
  }
  return 0;
}
