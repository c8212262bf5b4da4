#pragma once
// The object templates of the asset folder (assets/templates/NAME.json), each
// read and parsed once per engine and kept for every later instance and copy.
//
// From their uses (TemplateUses.hpp) the library also knows, once per engine,
// which templates cannot be used at all: one that reaches itself through
// instances or fields that copy templates (a cycle: every copy would make
// another), or that nests more than kMaxNesting templates inside each other.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/TemplateUses.hpp"

namespace hover {

class TemplateLibrary final : public EngineSystem {
 public:
  struct Entry {
    std::shared_ptr<const nlohmann::json> root;  // null when missing or malformed
    bool missing = false;                        // no such file
    std::string error;                           // why root is null, for a malformed file
    FileUses uses;                               // read from its text

    // Found by the analysis of uses, once.
    int index = -1, low = -1;  // visit order and lowest reachable, while finding cycles
    bool onStack = false;
    bool cyclic = false;       // on a cycle of uses
    int group = -1;            // the cycle it is on
    std::size_t height = 0;    // templates nested inside each other from here, itself counted
    std::string deepest;       // the instance use that nests deepest

    // What its first good copy did, for later copies; dropped by any define() and by clear().
    std::shared_ptr<const SceneLoader::CopyPlan> copyPlan;
  };
  static constexpr std::size_t kMaxNesting = 32;

  explicit TemplateLibrary(Engine& engine);
  ~TemplateLibrary() override;

  // The template of that name, parsed on first use.
  const Entry& find(std::string_view name);
  // A template given as text rather than a file (tests, fuzzing): it replaces
  // the file of that name; messages still name it as that file.
  void define(const std::string& name, std::string_view json);
  // Why template `name` cannot be used, whatever the file around it: "template
  // cycle: A -> B -> A", or a chain nested too deep. Empty when it can be.
  std::string structuralFault(std::string_view name);
  // Where in template `name` that fault starts: the "template" key of the use that
  // leads round the cycle or down the deepest chain. Empty when there is no fault.
  std::string structuralFaultPointer(std::string_view name);
  // Every template file of the folder, by name, sorted.
  const std::vector<std::string>& names();
  // "assets/templates/NAME.json", as messages name it.
  std::string label(std::string_view name) const;
  // Forgets what was read, so edited files are read again.
  void clear();
  void keepCopyPlan(std::string_view name, std::shared_ptr<const SceneLoader::CopyPlan> plan);
  // What the last good build of a scene file did, when it was built from this very
  // parsed document (an edited file parses to another); null otherwise. Kept here
  // because scenes instance templates: any define() and clear() drop these too.
  std::shared_ptr<const SceneLoader::CopyPlan> scenePlan(const std::string& file, const nlohmann::json& doc) const;
  void keepScenePlan(const std::string& file, std::shared_ptr<const SceneLoader::CopyPlan> plan);

 private:
  Entry& lookup(std::string_view name);
  void analyse(const std::string& start);
  void closeGroup(const std::string& top, std::vector<std::string>& stack);
  std::string cyclePath(const std::string& name);
  std::string chainPath(const std::string& name);

  Engine& engine_;
  const std::string folderLabel_;  // "assets/templates/": the engine's asset folder never changes
  int visits_ = 0, groups_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::string> defined_;  // by define()
  std::optional<std::vector<std::string>> names_;
  std::unordered_map<std::string, std::shared_ptr<const SceneLoader::CopyPlan>> scenePlans_;  // by file label
};

}  // namespace hover
