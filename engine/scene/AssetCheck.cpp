// checkAssets, for `hover check`: each scene and template is built in a scratch
// engine and destroyed before it wakes.
#include <filesystem>
#include <system_error>

#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover {
namespace {

void append(std::vector<std::string>& out, const std::vector<std::string>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

void checkScenes(Engine& engine, const BuildList& list, std::vector<std::string>& out) {
  const std::string buildFile = jsonfiles::label(engine.assets(), "build.json");
  for (std::size_t i = 0; i < list.scenes.size(); ++i) {
    const std::string& name = list.scenes[i];
    if (!jsonfiles::plainName(name)) continue;  // the build list's own error
    std::error_code ec;
    if (!std::filesystem::is_regular_file(engine.assets() / "scenes" / (name + ".json"), ec)) {
      out.push_back(buildFile + ": /scenes/" + std::to_string(i) + ": no scene file '" +
                    jsonfiles::label(engine.assets(), "scenes/" + name + ".json") + "'");
      continue;
    }
    SceneLoader loader(engine, SceneLoader::Lookup::Scene);
    if (loader.buildScene(name)) loader.discard();
    else append(out, loader.errors());
    engine.world().flushDestroys();
  }
}

void checkTemplates(Engine& engine, std::vector<std::string>& out) {
  auto& templates = engine.system<TemplateLibrary>();
  for (const std::string& name : templates.names()) {
    SceneLoader loader(engine, SceneLoader::Lookup::Standalone);
    if (loader.buildTemplate(name, nullptr)) loader.discard();
    else append(out, loader.errors());
    engine.world().flushDestroys();
  }
}

}  // namespace

std::vector<std::string> checkAssets(const std::filesystem::path& assets, const TypeRegistry& types) {
  Engine engine(EngineOptions{.assets = assets, .types = &types});
  const BuildList list = BuildList::read(assets);
  list.defineLayers(engine.world());
  std::vector<std::string> out = list.errors;
  checkScenes(engine, list, out);
  checkTemplates(engine, out);
  return out;
}

}  // namespace hover
