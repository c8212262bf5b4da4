#pragma once
// The object templates of the asset folder (assets/templates/NAME.json), each
// read and parsed once per engine and kept for every later instance and copy.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/Engine.hpp"

namespace hover {

class TemplateLibrary final : public EngineSystem {
 public:
  struct Entry {
    std::shared_ptr<const nlohmann::json> root;  // null when missing or malformed
    bool missing = false;                        // no such file
    std::string error;                           // why root is null, for a malformed file
  };

  explicit TemplateLibrary(Engine& engine);
  ~TemplateLibrary() override;

  // The template of that name, parsed on first use.
  const Entry& find(std::string_view name);
  // A template given as text rather than a file (tests, fuzzing): it replaces
  // the file of that name; messages still name it as that file.
  void define(const std::string& name, std::string_view json);
  // Every template file of the folder, by name, sorted.
  const std::vector<std::string>& names();
  // "assets/templates/NAME.json", as messages name it.
  std::string label(std::string_view name) const;
  // Forgets what was read, so edited files are read again.
  void clear();

 private:
  Engine& engine_;
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::string> defined_;  // by define()
  std::optional<std::vector<std::string>> names_;
};

}  // namespace hover
