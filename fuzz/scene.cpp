// The scene and template loader: the input is a scene file, optionally followed by
// template files ("--- NAME" lines, see FuzzSupport.hpp). They go into an asset
// folder with the game's sounds and layers (assets/audio.json, the layers of
// build.json) whose build list is this one scene. The folder is checked as
// `hover check` does, then the scene is loaded as `hover play` boots it and, when
// it loads, run for one frame. Every outcome is fine but a crash, a hang or a
// sanitizer report.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/scene/SceneManager.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

constexpr std::size_t kMaxFiles = 64;  // past the longest template chain the loader allows

// The game's build.json listing only the scene "Fuzz".
const std::string& buildList() {
  static const std::string text = [] {
    nlohmann::json list = nlohmann::json::parse(std::ifstream(std::filesystem::path(HOVER_ASSETS) / "build.json"));
    list["scenes"] = {"Fuzz"};
    return list.dump();
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const auto& types = fuzz::types();
  const auto parts = fuzz::splitParts(fuzz::bytes(data, size), kMaxFiles);
  const auto assets = fuzz::freshScratch() / "assets";
  fuzz::writeFile(assets / "build.json", buildList());
  std::filesystem::copy_file(std::filesystem::path(HOVER_ASSETS) / "audio.json", assets / "audio.json");
  fuzz::writeFile(assets / "scenes" / "Fuzz.json", parts[0].text);
  for (std::size_t i = 1; i < parts.size(); ++i)
    fuzz::writeFile(assets / "templates" / (parts[i].name + ".json"), parts[i].text);

  checkAssets(assets, types);
  types.resetGlobals();
  Engine engine(EngineOptions{.assets = assets, .types = &types});
  if (engine.system<SceneManager>().loadNow("Fuzz")) engine.step(0.02f);
  engine.world().clear();
  return 0;
}
