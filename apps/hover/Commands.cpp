#include "apps/hover/Commands.hpp"

#include <fmt/format.h>

#include <iostream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/core/Text.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/GameTypes.hpp"

namespace hover::cli {
namespace {

const TypeRegistry& types() {
  static TypeRegistry* registry = [] {
    auto* t = new TypeRegistry();
    registerEngineTypes(*t);
    game::registerTypes(*t);
    return t;
  }();
  return *registry;
}

HostOptions hostOptions(const CommonOptions& c) {
  HostOptions o;
  o.assets = c.assets;
  o.store = c.store;
  o.seed = c.seed;
  o.dt = static_cast<float>(c.dt);
  o.events = c.events;
  o.config = c.config;
  o.types = &types();
  return o;
}

std::string storeLine(const StoreEntry& e) {
  const char* type = std::holds_alternative<int>(e.value) ? "int" : std::holds_alternative<float>(e.value) ? "float" : "text";
  return fmt::format("{} {}", type, toText(e.value));
}

}  // namespace

int runScripts(const CommonOptions& common, const std::vector<std::string>& scripts) {
  ScenarioRunner runner(hostOptions(common), std::cout);
  std::vector<std::filesystem::path> paths(scripts.begin(), scripts.end());
  const RunTotals totals = runner.run(paths);
  return totals.failed == 0 ? 0 : 1;
}

int checkAssets(const CommonOptions& common) {
  const auto problems = hover::checkAssets(common.assets, types());
  for (const auto& p : problems) std::cout << p << '\n';
  if (problems.empty()) {
    std::cout << fmt::format("{}: every scene and template is valid\n", common.assets);
    return 0;
  }
  std::cout << fmt::format("{} problem{}\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}

int storeTool(const CommonOptions& common, const StoreArgs& a) {
  auto store = openStore(common.store, nullptr);
  auto need = [&](std::size_t n, const char* usage) {
    if (a.args.size() != n) throw std::runtime_error(fmt::format("usage: hover store {}", usage));
  };
  if (a.action == "show") {
    need(0, "show");
    for (const auto& e : store->entries()) std::cout << e.key << " = " << storeLine(e) << '\n';
  } else if (a.action == "get") {
    need(1, "get KEY");
    for (const auto& e : store->entries())
      if (e.key == a.args[0]) {
        std::cout << storeLine(e) << '\n';
        return 0;
      }
    std::cerr << fmt::format("hover: no key '{}' in the store\n", a.args[0]);
    return 1;
  } else if (a.action == "set") {
    need(3, "set KEY int|float|text VALUE");
    const std::string& type = a.args[1];
    const std::string& value = a.args[2];
    if (type == "int") {
      const int fallback = value == "0" ? 0 : INT32_MIN;
      const int v = text::parseInt(value, fallback);
      if (v == INT32_MIN && value != std::to_string(INT32_MIN))
        throw std::runtime_error(fmt::format("'{}' is not a 32-bit whole number", value));
      store->setInt(a.args[0], v);
    } else if (type == "float") {
      char* end = nullptr;
      const float v = std::strtof(value.c_str(), &end);
      if (value.empty() || *end) throw std::runtime_error(fmt::format("'{}' is not a number", value));
      store->setFloat(a.args[0], v);
    } else if (type == "text") {
      store->setString(a.args[0], value);
    } else {
      throw std::runtime_error(fmt::format("type '{}' is not int, float or text", type));
    }
  } else {
    need(0, "reset");
    store->deleteAll();
  }
  store->flush();
  return 0;
}

int playGame(const CommonOptions& common, const PlayArgs& args) {
  HostOptions options = hostOptions(common);
  if (options.events.empty()) options.events = "-";
  Host host(options);
  if (!host.boot(args.scene)) return 1;
  host.run(args.seconds);
  return 0;
}

}  // namespace hover::cli
