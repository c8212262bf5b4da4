// The `hover` command: runs scenario scripts, checks assets, edits the store,
// and plays the game headless.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "apps/hover/Commands.hpp"

int main(int argc, char** argv) {
  using namespace hover::cli;
  CLI::App app{"Hover: the game's logic, headless"};
  app.require_subcommand(1);
  app.fallthrough();
  CommonOptions common;
  app.add_option("--assets", common.assets, "asset folder")->capture_default_str();
  app.add_option("--store", common.store, "settings store file, or :memory: (default: under $XDG_DATA_HOME/hover/)");
  app.add_option("--seed", common.seed, "seed of the random generator")->capture_default_str();
  app.add_option("--dt", common.dt, "seconds per frame")->capture_default_str()->check(CLI::Range(0.0001, 1.0));
  app.add_option("--events", common.events, "write events as JSON lines to FILE, or - for standard output");
  app.add_option("--config", common.config, "configuration file read over assets/config.json");

  auto* run = app.add_subcommand("run", "run scenario scripts");
  std::vector<std::string> scripts;
  run->add_option("scripts", scripts, "scenario scripts (.scn)")->required();

  app.add_subcommand("check", "validate every scene and template of the asset folder");

  auto* store = app.add_subcommand("store", "show or change the settings store");
  StoreArgs storeArgs;
  store->add_option("action", storeArgs.action, "show | get KEY | set KEY int|float|text VALUE | reset")
      ->required()
      ->check(CLI::IsMember({"show", "get", "set", "reset"}));
  store->add_option("args", storeArgs.args, "key, type and value");

  auto* play = app.add_subcommand("play", "play the game headless from its first scene");
  PlayArgs playArgs;
  play->add_option("--seconds", playArgs.seconds, "how long to run")->capture_default_str()->check(CLI::PositiveNumber);
  play->add_option("--scene", playArgs.scene, "scene to start in (default: the build list's first)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  try {
    if (run->parsed()) return runScripts(common, scripts);
    if (play->parsed()) return playGame(common, playArgs);
    if (store->parsed()) return storeTool(common, storeArgs);
    return checkAssets(common);
  } catch (const std::exception& e) {
    std::cerr << "hover: " << e.what() << '\n';
    return 2;
  }
}
