/*
 * Reads the project's build file into scene names, layer names and a list of problems. read()
 * hands each known key to its own reader, and these add an error and go on with the next entry, so
 * one pass shows as many faults as it can. Nothing here touches the world until defineLayers() is
 * called on the result.
 */
#include "engine/scene/BuildList.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/object/World.hpp"
#include "engine/scene/JsonFiles.hpp"

namespace hover {
namespace {

void readScenes(const nlohmann::json& list, const std::string& file, BuildList& out) {
  if (!list.is_array()) {
    out.errors.push_back(file + ": /scenes: expected a list of scene names, got " + jsonfiles::kindOf(list));
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = file + ": /scenes/" + std::to_string(i) + ": ";
    // The type test must come first: get_ref throws when the value is not a string.
    if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
      out.errors.push_back(at + "expected a scene name, got " + jsonfiles::kindOf(list[i]));
      continue;
    }
    const std::string& name = list[i].get_ref<const std::string&>();
    // The search for a duplicate has to run before the name is added, or each name would find
    // itself. For ["A", "B", "A"] the error is at /scenes/2, all three stay in the list, and
    // indexOf("A") gives 0.
    if (!jsonfiles::plainName(name))
      out.errors.push_back(at + "'" + name + "' is not a scene name: a file name of scenes/, without '/' or '\\'" +
                           " and not starting with '.'");
    else if (out.indexOf(name) >= 0)
      out.errors.push_back(at + "'" + name + "' is listed twice");
    out.scenes.push_back(name);  // kept: indexes stay the places the file shows
  }
}

void readLayers(const nlohmann::json& layers, const std::string& file, BuildList& out) {
  if (!layers.is_object()) {
    out.errors.push_back(file + ": /layers: expected {\"8\": \"Name\", ...}, got " + jsonfiles::kindOf(layers));
    return;
  }
  for (const auto& [key, name] : layers.items()) {
    const std::string at = file + ": /layers/" + jsonfiles::escape(key) + ": ";
    int index = -1;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number: "8x" parses as 8 but stops at the x and is refused. An empty
    // key or one too large for an int sets ec instead.
    if (ec != std::errc() || end != key.data() + key.size() || index < 0 || index >= World::kLayerCount)
      out.errors.push_back(at + "a layer number is 0 to " + std::to_string(World::kLayerCount - 1));
    else if (!name.is_string() || name.get_ref<const std::string&>().empty())
      out.errors.push_back(at + "expected a layer name, got " + jsonfiles::kindOf(name));
    else
      out.layers.emplace_back(index, name.get<std::string>());
  }
}

}  // namespace

BuildList BuildList::read(const std::filesystem::path& assets) {
  BuildList out;
  // Without this, the path below would be a bare "build.json" in the working directory.
  if (assets.empty()) return out;
  const std::string file = jsonfiles::label(assets, "build.json");
  std::string problem;
  auto doc = jsonfiles::read(assets / "build.json", file, problem);
  if (!doc) {
    out.errors.push_back(problem);
    return out;
  }
  if (!doc->is_object()) {
    out.errors.push_back(file + ": expected {\"scenes\": [...]}, got " + jsonfiles::kindOf(*doc));
    return out;
  }
  // nlohmann::json iterates its keys sorted, so layers are read before scenes whatever the file's
  // order. The two readers don't depend on each other.
  for (const auto& [key, value] : doc->items()) {
    if (key == "scenes") readScenes(value, file, out);
    else if (key == "layers") readLayers(value, file, out);
    else
      out.errors.push_back(file + ": /" + jsonfiles::escape(key) + ": unknown key '" + key + "'" +
                           jsonfiles::didYouMean(key, {"scenes", "layers"}));
  }
  // Tested after the loop, since a missing key never reaches it. The is_array test keeps a
  // "scenes" of the wrong type, already reported by readScenes(), from getting a second error.
  if (!doc->contains("scenes")) out.errors.push_back(file + ": a build list needs \"scenes\": [...]");
  else if (out.scenes.empty() && (*doc)["scenes"].is_array())
    out.errors.push_back(file + ": /scenes: the list is empty; the game needs at least one scene to start in");
  return out;
}

// A linear search that gives the first match: in ["Splash", "Level1"], "Level1" is 1.
int BuildList::indexOf(std::string_view scene) const {
  const auto it = std::find(scenes.begin(), scenes.end(), scene);
  return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

void BuildList::defineLayers(World& world) const {
  for (const auto& [index, name] : layers) world.defineLayer(index, name);
}

}  // namespace hover
