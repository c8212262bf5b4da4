#pragma once
// The subcommands of `hover`; each returns the process exit code.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/ScenarioRunner.hpp"

namespace hover {
class TypeRegistry;
struct HostOptions;
}

namespace hover::cli {

// The engine's and the game's types, made once.
const TypeRegistry& gameTypes();

struct CommonOptions {
  std::string assets = "assets";
  std::string store;  // empty: the default store file
  std::uint64_t seed = 1;
  double dt = 0.02;
  std::string events;
  std::string config;
};

struct StoreArgs {
  std::string action;
  std::vector<std::string> args;
};

struct PlayArgs {
  // `--scene` or `--seconds` given: boot the scene and let it run, printing events.
  bool freeRun = false;
  bool timed = false;     // `--seconds` given: a window closes after that much game time
  bool headless = false;  // no window, even with a display
  bool autopilot = false; // in a window: the campaign demo's plans play, drawn frame by frame
  bool fast = false;      // the autopilot's frames drawn as fast as they go, not at real time
  double seconds = 10;
  std::string screenshot; // a PNG of the frame at `seconds` of the scene, then exit
  std::string record;     // a recording of the player's inputs, for `hover replay`
  std::string scene;
  // Otherwise the campaign demo: one mission (1..8) or all, plans from a folder.
  int mission = 0;
  std::string plans;
};

struct SoakArgs {
  int missions = 20;
  int start = 1;
  std::string plans;
};
HostOptions hostOptions(const CommonOptions& common);

// With `window`, each script is shown in a window as fast as it draws and may take screenshots.
int runScripts(const CommonOptions& common, const std::vector<std::string>& scripts, bool window = false);
int checkAssets(const CommonOptions& common);
int storeTool(const CommonOptions& common, const StoreArgs& args);
int playGame(const CommonOptions& common, const PlayArgs& args);
int soak(const CommonOptions& common, const SoakArgs& args);

struct ReplayArgs {
  std::string recording;
  std::string expectEvents;  // the recorded run's events: the replay's must match line for line
};
int replayGame(const CommonOptions& common, const ReplayArgs& args);
// `play` in a window (or, for a screenshot, offscreen in a hidden one).
int playInWindow(const CommonOptions& common, const PlayArgs& args);
// The campaign demo played by its plans, told on standard output; shown in a
// window on its host when `shownIn` makes one.
int campaignDemo(const CommonOptions& common, const PlayArgs& args, const ScriptWindowMaker& shownIn = {});
// Windows for `hover run --window`: each script's host shown as fast as it draws.
ScriptWindowMaker scriptWindows();

}  // namespace hover::cli
