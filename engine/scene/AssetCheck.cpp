// checkAssets, for `hover check`: each scene and template is built in a scratch
// engine and destroyed before it wakes. A broken file is reported once, with the
// places that use it on one line, and what uses it is not built again: the check
// costs each file's own size, whatever uses what.
#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/Text.hpp"
#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover {
namespace {

class Checker {
 public:
  Checker(const std::filesystem::path& assets, const TypeRegistry& types, const CheckOptions& options)
      : engine_(EngineOptions{.assets = assets, .types = &types}),
        templates_(engine_.system<TemplateLibrary>()),
        options_(options) {}

  AssetReport run() {
    const BuildList list = BuildList::read(engine_.assets());
    list.defineLayers(engine_.world());
    for (const std::string& e : list.errors) line(e);
    for (const std::string& name : templates_.names()) checkTemplate(name);
    checkScenes(list);
    noteUnusedTypes();
    for (const Item& item : items_) {
      if (item.cause < 0) {
        report_.errors.push_back(item.text);
        continue;
      }
      const Cause& c = causes_[static_cast<std::size_t>(item.cause)];
      report_.errors.insert(report_.errors.end(), c.faults.begin(), c.faults.end());
      if (!c.places.empty()) report_.errors.push_back(SceneLoader::usedBy(c.file, c.places));
    }
    return std::move(report_);
  }

 private:
  // A broken file: what is wrong with it, and every place that needs it.
  struct Cause {
    std::string file;
    std::vector<std::string> faults;
    std::vector<std::string> places;
  };
  struct Item {  // one line of the report, or a cause with its lines
    std::string text;
    int cause = -1;
  };
  using Causes = std::set<int>;

  void line(std::string text) { items_.push_back({std::move(text)}); }

  int cause(const std::string& key, const std::string& file, std::vector<std::string> faults) {
    auto [it, fresh] = causeIndex_.try_emplace(key, static_cast<int>(causes_.size()));
    if (fresh) {
      causes_.push_back({file, std::move(faults), {}});
      items_.push_back({{}, it->second});
    }
    return it->second;
  }

  void usedAt(const Causes& causes, const std::string& place) {
    for (int c : causes) {
      auto& places = causes_[static_cast<std::size_t>(c)].places;
      if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    }
  }

  // The causes that keep template `name` from being used; empty when it can be.
  // Templates it uses are decided first (depth first, without recursion).
  const Causes& checkTemplate(const std::string& name) {
    std::vector<std::pair<std::string, std::size_t>> path{{name, 0}};
    while (!path.empty()) {
      auto& [at, next] = path.back();
      if (verdicts_.contains(at)) {
        path.pop_back();
        continue;
      }
      const auto& uses = templates_.find(at).uses.templates;
      if (next < uses.size()) {
        const std::string& used = uses[next++].name;
        const bool onPath = std::any_of(path.begin(), path.end(), [&](const auto& p) { return p.first == used; });
        if (!onPath && !verdicts_.contains(used) && !templates_.find(used).missing) path.push_back({used, 0});
        continue;
      }
      verdicts_[at] = decide(at);
      path.pop_back();
    }
    return verdicts_[name];
  }

  Causes decide(const std::string& name) {
    const TemplateLibrary::Entry& entry = templates_.find(name);
    const std::string file = templates_.label(name);
    countTypes(entry.uses.types);
    if (!entry.root) return {cause(file, file, {entry.error})};
    if (Causes broken = brokenUses(file, entry.uses); !broken.empty()) return broken;
    if (const std::string fault = templates_.structuralFault(name); !fault.empty()) {
      const auto& e = templates_.find(name);
      const std::string key = e.cyclic ? "cycle " + std::to_string(e.group) : file;
      return {cause(key, file, {file + ": " + templates_.structuralFaultPointer(name) + ": " + fault})};
    }
    SceneLoader loader(engine_, SceneLoader::Lookup::Standalone);
    Causes out;
    if (loader.buildTemplate(name, nullptr)) loader.discard();
    else out = failed(loader, file);
    engine_.world().flushDestroys();
    return out;
  }

  // The causes behind the broken templates `uses` names, each use's place noted.
  Causes brokenUses(const std::string& file, const FileUses& uses) {
    Causes out;
    for (const TemplateUse& u : uses.templates) {
      if (!verdicts_.contains(u.name)) continue;  // fine, missing (the loader says so) or on a cycle being decided
      const Causes& broken = verdicts_[u.name];
      usedAt(broken, file + ": " + u.pointer);
      out.insert(broken.begin(), broken.end());
    }
    return out;
  }

  // A failed build: its own problems make `file` a cause; broken files it needed are causes of their own.
  Causes failed(const SceneLoader& loader, const std::string& file) {
    Causes out;
    for (const auto& d : loader.dependencies()) {
      const int c = cause(d.fault, d.file, {d.fault});
      for (const std::string& p : d.places) usedAt({c}, p);
      out.insert(c);
    }
    if (!loader.ownErrors().empty()) out.insert(cause(file, file, loader.ownErrors()));
    return out;
  }

  void checkScenes(const BuildList& list) {
    const std::string buildFile = jsonfiles::label(engine_.assets(), "build.json");
    for (std::size_t i = 0; i < list.scenes.size(); ++i) {
      const std::string& name = list.scenes[i];
      if (!jsonfiles::plainName(name)) continue;  // the build list's own error
      const std::string relative = "scenes/" + name + ".json";
      const std::string file = jsonfiles::label(engine_.assets(), relative);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(engine_.assets() / relative, ec)) {
        line(buildFile + ": /scenes/" + std::to_string(i) + ": no scene file '" + file + "'");
        continue;
      }
      std::string problem;
      const auto doc = jsonfiles::read(engine_.assets() / relative, file, problem);
      if (!doc) {
        line(problem);
        continue;
      }
      const FileUses uses = scanUses(*doc, true);
      countTypes(uses.types);
      for (const TemplateUse& u : uses.templates)
        if (!templates_.find(u.name).missing) checkTemplate(u.name);
      if (!brokenUses(file, uses).empty()) continue;  // its other faults show once those are mended
      checkScene(name, file);
    }
  }

  void checkScene(const std::string& name, const std::string& file) {
    SceneLoader loader(engine_, SceneLoader::Lookup::Scene);
    if (loader.buildScene(name)) {
      for (const SceneInspector& inspect : options_.inspectors) inspect(engine_, file, loader.roots(), report_.notices);
      loader.discard();
    } else {
      failed(loader, file);
    }
    engine_.world().flushDestroys();
  }

  void countTypes(const std::vector<std::string>& types) { used_.insert(types.begin(), types.end()); }

  // A base no file can add (as Collider) is used through the types derived from it.
  bool placeable(const std::string& type) const {
    const TypeInfo* info = engine_.types().find(type);
    return !info || info->add;
  }

  void noteUnusedTypes() {
    std::vector<std::string> unused;
    std::size_t placeableCount = 0;
    for (const std::string& t : options_.gameTypes) {
      if (!placeable(t)) continue;
      ++placeableCount;
      if (!used_.contains(t)) unused.push_back(t);
    }
    if (unused.empty()) return;
    report_.notices.push_back("notice: " + std::to_string(unused.size()) + " of the " + std::to_string(placeableCount) +
                              " game component types are in no scene or template: " + text::join(unused, ", "));
  }

  Engine engine_;
  TemplateLibrary& templates_;
  const CheckOptions& options_;
  AssetReport report_;
  std::vector<Item> items_;
  std::vector<Cause> causes_;
  std::unordered_map<std::string, int> causeIndex_;
  std::unordered_map<std::string, Causes> verdicts_;  // per template: what keeps it from use
  std::set<std::string> used_;
};

}  // namespace

AssetReport checkAssets(const std::filesystem::path& assets, const TypeRegistry& types, const CheckOptions& options) {
  return Checker(assets, types, options).run();
}

}  // namespace hover
