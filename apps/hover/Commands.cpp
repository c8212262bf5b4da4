/*
 * Carries out the subcommands: each turns its parsed arguments into an engine run, an asset check
 * or a store access, and answers with an exit code, 0 for success and 1 for failure. Commands that
 * build or hand over a host get its settings from hostOptions, which ties them to the one type
 * registry. Misuse of the store tool or of recording is thrown as std::runtime_error for the
 * caller to report. Play is routed by playGame to a window, a free run of one scene or the
 * campaign demo.
 */
#include "apps/hover/Commands.hpp"

#include "apps/hover/Campaign.hpp"
#include "apps/hover/Soak.hpp"
#include "apps/viewer/GameWindow.hpp"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/app/AppConfig.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/Recording.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Crowding.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Resources.hpp"
#include "engine/store/SqliteStore.hpp"
#include "game/GameTypes.hpp"

namespace hover::cli {

// Built on the first call and never deleted, so references and pointers to it, such as the one in
// HostOptions, stay valid until the process ends.
const TypeRegistry& gameTypes() {
  static TypeRegistry* registry = [] {
    auto* t = new TypeRegistry();
    registerEngineTypes(*t);
    game::registerTypes(*t);
    return t;
  }();
  return *registry;
}


// The step is narrowed from double to float here, and the types pointer refers to the shared
// registry, so the options own nothing that needs freeing.
HostOptions hostOptions(const CommonOptions& c) {
  HostOptions o;
  o.assets = c.assets;
  o.store = c.store;
  o.seed = c.seed;
  o.dt = static_cast<float>(c.dt);
  o.events = c.events;
  o.config = c.config;
  o.types = &gameTypes();
  return o;
}

namespace {

std::string storeLine(const StoreEntry& e) {
  // The last case takes whatever is neither int nor float, so a further alternative in StoreValue
  // would be shown as text until it gets its own test.
  const char* type = std::holds_alternative<int>(e.value) ? "int" : std::holds_alternative<float>(e.value) ? "float" : "text";
  return fmt::format("{} {}", type, toText(e.value));
}

// Show and get only look: a store that does not exist stays so (no file, no folder).
std::vector<StoreEntry> storedEntries(const std::string& path) {
  const std::string file = storeFile(path);
  // An empty file name means there is no file to look for, so the check is skipped and the store
  // is opened directly.
  if (!file.empty() && !std::filesystem::exists(file)) return {};
  return openStore(path, nullptr, StoreWait::Tool)->entries();
}

// The value is checked before the store is opened: a refused write touches nothing.
StoreValue valueToSet(const std::vector<std::string>& args) {
  // Reads three arguments without checking their number: storeTool's need(3) must come first.
  if (const std::string problem = storeKeyProblem(args[0]); !problem.empty()) throw std::runtime_error(problem);
  std::string error;
  const auto value = parseStoreValue(args[1], args[2], error);
  if (!value) throw std::runtime_error(error);
  return *value;
}

}  // namespace

int runScripts(const CommonOptions& common, const std::vector<std::string>& scripts, bool window) {
  // Without a window the maker is an empty function.
  ScenarioRunner runner(hostOptions(common), std::cout, window ? scriptWindows() : ScriptWindowMaker());
  std::vector<std::filesystem::path> paths(scripts.begin(), scripts.end());
  const RunTotals totals = runner.run(paths);
  return totals.failed == 0 ? 0 : 1;
}

// The component types the game adds to the engine's: those check names when unused.
std::vector<std::string> gameTypeNames() {
  // A second registry with the engine's types alone is filled, and whatever the full registry has
  // beyond it belongs to the game. A type the game registers under an engine name is therefore
  // left out.
  TypeRegistry engineOnly;
  registerEngineTypes(engineOnly);
  std::vector<std::string> out;
  for (const std::string& name : gameTypes().names())
    if (!engineOnly.find(name)) out.push_back(name);
  return out;
}

int checkAssets(const CommonOptions& common) {
  // The report is the output: the scratch engine's own warnings would only repeat it.
  if (!std::getenv("HOVER_LOG")) log::setLevel(log::Level::Error);
  const SceneInspector crowding = [](Engine&, const std::string& file, const std::vector<GameObject*>& roots,
                                     std::vector<std::string>& notices) {
    if (std::string w = crowdingWarning(file, roots); !w.empty()) notices.push_back(std::move(w));
  };
  // The qualified name means the engine's check, not this function of the same name.
  AssetReport report =
      hover::checkAssets(common.assets, gameTypes(), CheckOptions{.gameTypes = gameTypeNames(), .inspectors = {crowding}});
  try {
    readAppConfig(common.assets, common.config);
  } catch (const ConfigError& e) {
    // A bad configuration goes to the front of the list, so it is printed before the scene errors
    // and counts toward the exit code like them.
    report.errors.insert(report.errors.begin(), e.what());
  }
  for (std::string& p : xmlResourceProblems(common.assets)) report.errors.push_back(std::move(p));
  for (const auto& p : report.errors) std::cout << p << '\n';
  for (const auto& n : report.notices) std::cout << n << '\n';
  // Notices, crowding warnings among them, are printed but leave the exit code at 0; only errors
  // make it 1.
  if (report.errors.empty()) {
    std::cout << fmt::format("{}: every scene and template is valid\n", common.assets);
    return 0;
  }
  std::cout << fmt::format("{} problem{}\n", report.errors.size(), report.errors.size() == 1 ? "" : "s");
  return 1;
}

// Reading actions return early; the writing ones share the open, change and flush at the end.
// Arguments are checked before that open, so a wrong count or a refused value throws while the
// store is still untouched.
int storeTool(const CommonOptions& common, const StoreArgs& a) {
  auto need = [&](std::size_t n, const char* usage) {
    if (a.args.size() != n) throw std::runtime_error(fmt::format("usage: hover store {}", usage));
  };
  if (a.action == "show") {
    need(0, "show");
    for (const auto& e : storedEntries(common.store)) std::cout << e.key << " = " << storeLine(e) << '\n';
    return 0;
  }
  if (a.action == "get") {
    need(1, "get KEY");
    for (const auto& e : storedEntries(common.store))
      if (e.key == a.args[0]) {
        std::cout << storeLine(e) << '\n';
        return 0;
      }
    std::cerr << fmt::format("hover: no key '{}' in the store\n", a.args[0]);
    // The message goes to the error stream, so a script that captures standard output gets either
    // the value or nothing.
    return 1;
  }
  std::optional<StoreValue> value;
  if (a.action == "set") {
    need(3, "set KEY int|float|text VALUE");
    value = valueToSet(a.args);
  } else {
    // Reached by every action not handled above, so a new action needs its own branch before this
    // one.
    need(0, "reset");
  }
  auto store = openStore(common.store, nullptr, StoreWait::Tool);
  // The optional also selects the operation: filled it is a set, empty it is the reset that
  // deletes every key.
  if (value) {
    setValue(*store, a.args[0], *value);
  } else {
    store->deleteAll();
  }
  store->flush();  // the write is committed; this folds it into the file when it can
  return 0;
}

namespace {

int freeRun(const CommonOptions& common, const PlayArgs& args) {
  HostOptions options = hostOptions(common);
  // With no destination given, events go to "-", so that a free run prints them.
  if (options.events.empty()) options.events = "-";
  Host host(options);
  std::optional<InputRecorder> recorder;
  // Attached before the boot, so it is in place for the scene's first frame. Being declared after
  // the host, it is also destroyed before it.
  if (!args.record.empty()) recorder.emplace(host, common.seed, args.record, args.scene);
  if (!host.boot(args.scene)) return 1;
  host.run(args.seconds);
  return 0;
}

}  // namespace

// The demo never touches the player's progress unless a store is named.
int campaignDemo(const CommonOptions& common, const PlayArgs& args, const ScriptWindowMaker& shownIn) {
  if (!args.record.empty())
    throw std::runtime_error("--record records a play in the window or a run of a scene; the campaign is its plans");
  HostOptions options = hostOptions(common);
  // SQLite's name for a database kept in memory, gone when the store closes.
  if (options.store.empty()) options.store = ":memory:";
  gameTypes().resetGlobals();
  Host host(options);
  // The window is made on the host and declared after it, so it is destroyed first.
  const std::unique_ptr<ScriptWindow> window = shownIn ? shownIn(host) : nullptr;
  const CampaignResult result =
      playCampaign(host, CampaignOptions{.plans = args.plans, .mission = args.mission, .window = window.get()}, std::cout);
  printSummary(result, std::cout);
  // Closing the window is the player's choice, not a failure: the exit code is 0 even with
  // missions lost or not played.
  if (window && window->closed()) {
    std::cout << "the window was closed\n";
    return 0;
  }
  return result.won() ? 0 : 1;
}

// The store is compared in either case, the events only when a file of expected ones is given; the
// success line says which comparison was made.
int replayGame(const CommonOptions& common, const ReplayArgs& args) {
  const ReplayResult result = replayRecording(hostOptions(common), args.recording, args.expectEvents);
  if (!result.same) {
    std::cerr << "hover: the replay differs: " << result.difference << '\n';
    return 1;
  }
  std::cout << fmt::format("replayed {} frames: the same {}\n", result.frames,
                           args.expectEvents.empty() ? "store" : "events and store");
  return 0;
}

int playGame(const CommonOptions& common, const PlayArgs& args) {
  // A screenshot goes the window way even with headless set. Otherwise a window needs both a
  // display and no headless flag; the display is asked about only when the answer matters.
  if (!args.screenshot.empty() || (!args.headless && view::displayAvailable())) return playInWindow(common, args);
  return args.freeRun ? freeRun(common, args) : campaignDemo(common, args);
}

}  // namespace hover::cli

namespace hover::cli {

int soak(const CommonOptions& common, const SoakArgs& args) {
  if (!std::getenv("HOVER_LOG")) log::setLevel(log::Level::Error);  // the summary and the rules speak
  const SoakOptions options{.missions = args.missions, .seed = common.seed, .start = args.start, .plans = args.plans,
                            .events = common.events};
  // A steady clock, since the wall time must not jump when the system clock is adjusted. It spans
  // the run alone, not the printing.
  const auto began = std::chrono::steady_clock::now();
  const SoakResult result = runSoak(hostOptions(common), options, std::cout);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  printSoakSummary(options, result, wall, std::cout);
  return result.broken.empty() ? 0 : 1;
}

}  // namespace hover::cli
