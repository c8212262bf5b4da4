// `hover play` with a display: the game in a window from its first scene (or
// the one named), the campaign played by its plans in a window, or one frame
// of a scene as a picture; `hover run --window`: scripts shown in windows.
#include <fmt/format.h>

#include <iostream>
#include <optional>

#include "apps/hover/Commands.hpp"
#include "apps/viewer/GameWindow.hpp"
#include "apps/viewer/WindowedScript.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/Recording.hpp"

namespace hover::cli {

namespace {

// The campaign demo in a window; where no window opens, headless.
int campaignInWindow(const CommonOptions& common, const PlayArgs& args) {
  const view::Pace pace = args.fast ? view::Pace::AsFastAsItDraws : view::Pace::RealTime;
  return campaignDemo(common, args, [pace](Host& host) -> std::unique_ptr<ScriptWindow> {
    try {
      return std::make_unique<view::WindowedScript>(host, pace);
    } catch (const std::exception& e) {
      std::cerr << fmt::format("hover: {}; playing headless\n", e.what());
      return nullptr;
    }
  });
}

}  // namespace

ScriptWindowMaker scriptWindows() {
  if (!view::displayAvailable())
    throw std::runtime_error("--window needs a display (DISPLAY or WAYLAND_DISPLAY set), or a run under xvfb-run");
  return [](Host& host) {
    return std::make_unique<view::WindowedScript>(host, view::Pace::AsFastAsItDraws, view::WindowOptions{.sound = false});
  };
}

int playInWindow(const CommonOptions& common, const PlayArgs& args) {
  if (args.autopilot || args.mission) return campaignInWindow(common, args);
  const bool screenshot = !args.screenshot.empty();
  std::unique_ptr<Host> host = std::make_unique<Host>(hostOptions(common));
  view::WindowOptions options;
  options.hidden = screenshot;
  options.sound = !screenshot;
  std::unique_ptr<view::GameWindow> window;
  try {
    window = std::make_unique<view::GameWindow>(*host, options);
  } catch (const std::exception& e) {
    if (screenshot) throw;
    std::cerr << fmt::format("hover: {}; playing headless\n", e.what());
    window.reset();
    host.reset();
    PlayArgs headless = args;
    headless.headless = true;
    return playGame(common, headless);
  }
  std::optional<InputRecorder> recorder;
  if (!args.record.empty()) recorder.emplace(*host, common.seed, args.record, args.scene);
  if (!host->boot(args.scene)) return 1;
  if (screenshot) {
    host->run(args.seconds);
    const auto pixels = window->capture(1280, 720);
    if (!view::writePng(args.screenshot, 1280, 720, pixels)) {
      std::cerr << fmt::format("hover: cannot write {}\n", args.screenshot);
      return 1;
    }
    return 0;
  }
  if (args.timed) {
    // A timed run: the game's own frames, drawn as they go.
    for (std::int64_t n = host->framesFor(args.seconds); n > 0 && !window->closed(); --n) window->turn(1);
    host->engine().store().flush();
    return 0;
  }
  window->run();
  return 0;
}

}  // namespace hover::cli
