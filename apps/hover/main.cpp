// The `hover` command: runs scenario scripts, checks assets, edits the store,
// and plays the game headless.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "apps/hover/Commands.hpp"
#include "engine/app/Host.hpp"
#include "engine/core/Numbers.hpp"

namespace {

// An empty filter makes CLI11 return every registered subcommand; the call without arguments
// returns just those parsed. The names come out joined by commas, in the order they were added.
std::string commandList(const CLI::App& app) {
  std::string names;
  for (const CLI::App* sub : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + sub->get_name();
  return names;
}

// A check by the rule scripts use, so the command line and scripts agree on what a number is.
CLI::Validator numberRule(const std::string& allowed, std::function<bool(const std::string&)> ok) {
  // CLI11 takes an empty string as a pass and anything else as the error text. Both captures are
  // copies because the validator is called long after this function has returned.
  return CLI::Validator(
      [allowed, ok](std::string& s) { return ok(s) ? std::string() : fmt::format("'{}' is not {}", s, allowed); }, "");
}

bool realWithin(const std::string& s, double lowest, double highest, bool lowestAllowed) {
  // Text that is not a number has no value and fails. lowestAllowed decides whether the lower
  // bound itself passes: --dt accepts 0.0001 exactly, while --seconds refuses 0. The upper bound
  // always passes.
  const auto v = hover::numbers::real(s);
  return v && (lowestAllowed ? *v >= lowest : *v > lowest) && *v <= highest;
}

CLI::Validator wholeRule(const std::string& allowed, std::int64_t lowest, std::int64_t highest) {
  // Both bounds are included, so a range of 1 to 8 takes 1 and 8 and refuses 0 and 9.
  return numberRule(allowed, [lowest, highest](const std::string& s) {
    const auto n = hover::numbers::whole(s);
    return n && *n >= lowest && *n <= highest;
  });
}

}  // namespace

// Declares the options, parses, then hands over to one command, whose return value becomes the
// exit code. A missing or unknown command and an exception from a command both give 2. The
// argument structs are bound by reference and filled during the parse, so they are read only after
// it.
int main(int argc, char** argv) {
  using namespace hover::cli;
  CLI::App app{"Hover: the game's logic, headless"};
  app.require_subcommand(1);
  // Subcommands take this setting over when they are created, so it has to come before the first
  // add_subcommand. It lets the shared options follow the command, as in `hover run a.scn --seed
  // 5`.
  app.fallthrough();
  CommonOptions common;
  app.add_option("--assets", common.assets, "asset folder")->capture_default_str();
  app.add_option("--store", common.store, "settings store file, or :memory: (default: under $XDG_DATA_HOME/hover/)");
  // The check sees the raw text before it is converted, so the seed has to satisfy the scripts'
  // own number rule first.
  app.add_option("--seed", common.seed, "seed of the random generator")
      ->capture_default_str()
      ->check(numberRule(fmt::format("a whole number from 0 to {}", UINT64_MAX),
                         [](const std::string& s) { return hover::numbers::unsignedWhole(s).has_value(); }));
  app.add_option("--dt", common.dt, "seconds per frame")
      ->capture_default_str()
      ->check(numberRule("a frame time from 0.0001 to 1 second",
                         [](const std::string& s) { return realWithin(s, 0.0001, 1, true); }));
  app.add_option("--events", common.events, "write events as JSON lines to FILE, or - for standard output");
  app.add_option("--config", common.config, "configuration file read over assets/config.json");

  auto* run = app.add_subcommand("run", "run scenario scripts");
  std::vector<std::string> scripts;
  run->add_option("scripts", scripts, "scenario scripts (.scn)")->required();
  bool runInWindow = false;
  run->add_flag("--window", runInWindow, "show each script in a window, as fast as it draws (screenshot lines need it)");

  app.add_subcommand("check", "validate every scene and template of the asset folder");

  auto* store = app.add_subcommand("store", "show or change the settings store");
  StoreArgs storeArgs;
  store->add_option("action", storeArgs.action, "show | get KEY | set KEY int|float|text VALUE | reset")
      ->required()
      ->check(CLI::IsMember({"show", "get", "set", "reset"}));
  // Takes whatever follows the action, and the parser does not check how many words that is: `set
  // KEY int 5` arrives as the action and three args.
  store->add_option("args", storeArgs.args, "key, type and value");

  auto* play = app.add_subcommand("play", "play the campaign headless, or with --scene/--seconds run a scene");
  PlayArgs playArgs;
  // The option pointers are kept for their counts after the parse, since the value alone cannot
  // tell a given --seconds from its default.
  auto* seconds = play->add_option("--seconds", playArgs.seconds, "run the scene this long (a free run)")
      ->capture_default_str()
      ->check(numberRule(fmt::format("a time of more than 0 and at most {} seconds (a day)", hover::Host::kMaxSeconds),
                         [](const std::string& s) { return realWithin(s, 0, hover::Host::kMaxSeconds, false); }));
  auto* scene = play->add_option("--scene", playArgs.scene, "boot this scene and let it run, printing events");
  auto* mission = play->add_option("--mission", playArgs.mission, "play this one mission of the campaign (1 to 8)")
                      ->check(wholeRule("a mission from 1 to 8", 1, 8));
  play->add_option("--plans", playArgs.plans, "folder of the missions' plans (default: plans/ in the asset folder)");
  play->add_flag("--headless", playArgs.headless, "no window, even with a display");
  play->add_option("--screenshot", playArgs.screenshot, "render the frame at --seconds of the scene to this PNG and exit");
  play->add_option("--record", playArgs.record, "write what the player does, frame by frame, to this file");
  auto* autopilot = play->add_flag("--autopilot", playArgs.autopilot,
                                   "with a display: the campaign's plans play in the window, at real time");
  play->add_flag("--fast", playArgs.fast, "with --autopilot: frames drawn as fast as they go, not at real time");
  // An exclusion works both ways and looks at options actually given, so the default of --seconds
  // does not clash with --mission.
  mission->excludes(scene)->excludes(seconds);
  // Excluding by name looks the option up at once and throws if it is not there, so this loop must
  // follow the definitions of all four. --mission is not among them and may go with --autopilot.
  for (const char* alone : {"--scene", "--seconds", "--screenshot", "--record"}) autopilot->excludes(alone);

  auto* soak = app.add_subcommand("soak", "play random missions with random extra input, checking every frame");
  SoakArgs soakArgs;
  soak->add_option("--missions", soakArgs.missions, "how many missions")
      ->capture_default_str()
      ->check(wholeRule("a count from 1 to 1000000", 1, 1000000));
  soak->add_option("--start", soakArgs.start, "the run's first mission (replays from there)")
      ->check(wholeRule("a mission of the run from 1 to 1000000", 1, 1000000));
  soak->add_option("--plans", soakArgs.plans, "folder of the missions' plans (default: plans/ in the asset folder)");
  auto* replay = app.add_subcommand("replay", "play a recording headless and check it ends as recorded");
  ReplayArgs replayArgs;
  replay->add_option("recording", replayArgs.recording, "a file written by play --record")->required();
  replay->add_option("--expect-events", replayArgs.expectEvents, "the recorded run's --events file: fail at the first differing event");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A mistyped command, as in `hover pley`, leaves no parsed subcommand and the word among the
    // remaining ones. This is tested before the bare `hover` case because there too no command has
    // been parsed, and naming the wrong word helps more.
    if (app.get_subcommands().empty() && !app.remaining().empty()) {
      std::cerr << fmt::format("hover: unknown command '{}'; the commands are {}\n", app.remaining().front(), commandList(app));
      return 2;
    }
    if (app.get_subcommands().empty() && e.get_name() == "RequiredError") {
      std::cerr << fmt::format("hover: a command is required: {}\n", commandList(app));
      return 2;
    }
    // Requests for help also arrive as a ParseError: exit prints the help and returns 0 for them,
    // and for real errors prints the message and returns the error's code.
    return app.exit(e);
  }
  try {
    if (run->parsed()) return runScripts(common, scripts, runInWindow);
    if (play->parsed()) {
      // --scene alone makes a free run that is not timed; --seconds, with or without a scene, sets
      // both flags.
      playArgs.freeRun = seconds->count() > 0 || scene->count() > 0;
      playArgs.timed = seconds->count() > 0;
      return playGame(common, playArgs);
    }
    if (store->parsed()) return storeTool(common, storeArgs);
    // Needs the full name because the local variable soak hides the function.
    if (soak->parsed()) return hover::cli::soak(common, soakArgs);
    if (replay->parsed()) return replayGame(common, replayArgs);
    // Exactly one subcommand is required, so once the others are ruled out it can only be check.
    return checkAssets(common);
  } catch (const std::exception& e) {
    std::cerr << "hover: " << e.what() << '\n';
    return 2;
  }
}
