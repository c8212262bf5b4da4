#pragma once
// Text resources of the game: ASSETS/resources/NAME.* (NAME.xml, NAME.txt...).
// Names come from game data ("LEVEL" + n), so only plain identifiers are
// looked up; anything else would reach outside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hover {

class Events;

// One line per .xml file under ASSETS/resources that does not parse (file,
// offset and why) or holds no element; empty when every one is well formed.
std::vector<std::string> xmlResourceProblems(const std::filesystem::path& assets);

class Resources {
 public:
  // `assets` is the game's asset folder, the one holding resources/.
  Resources(Events& events, std::filesystem::path assets) : events_(events), folder_(std::move(assets) / "resources") {}

  // The text of NAME.*; when several files share the name, the first by file
  // name. nullopt and an `error` event when the name is not [A-Za-z0-9_]+,
  // nothing matches or the file cannot be read.
  std::optional<std::string> loadText(std::string_view name);

  static bool isPlainName(std::string_view name);

 private:
  std::optional<std::filesystem::path> find(std::string_view name) const;
  void fail(std::string_view message);

  Events& events_;
  std::filesystem::path folder_;
};

}  // namespace hover
