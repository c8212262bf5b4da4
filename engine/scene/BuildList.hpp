#pragma once
// assets/build.json: the scenes in build order (a scene's index is its place)
// and the project's own named layers:
//   { "scenes": ["Splash", "Level1", ...], "layers": { "8": "Ragdoll", "9": "Motorcycle" } }
// "layers" is optional; the world's built-in layers need no entry.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hover {

class World;

struct BuildList {
  std::vector<std::string> scenes;
  std::vector<std::pair<int, std::string>> layers;
  std::vector<std::string> errors;  // what was wrong with the file; what could be read is kept

  // Reads assets/build.json; an empty folder path gives an empty list and no errors.
  static BuildList read(const std::filesystem::path& assets);
  int indexOf(std::string_view scene) const;  // -1 when not listed
  void defineLayers(World& world) const;
};

}  // namespace hover
