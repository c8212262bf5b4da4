// A frame of each mission ("Level1".."Level8") in a 1280×720 window: the
// mission is played by its plan (its win plan, else its first plan) as
// `hover run` plays it, and over its first seconds each frame's game step
// (the plan's line, the frame, the autopilot) and its drawing (the frame
// drawn and shown) are timed. The time reported is step plus drawing per
// frame; counters: `stepMs`, `drawMs`, `worstMs` (the slowest frame),
// `goalMs` (60 frames a second). It needs a display (Mesa's software
// renderer under `xvfb-run`, as `make bench` runs it); without one each case
// is skipped with a message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "apps/hover/Commands.hpp"
#include "apps/hover/Plans.hpp"
#include "apps/viewer/GameWindow.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"

namespace hover {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMissionFrames = 750;  // 15 s of game time at the game's frame time
constexpr double kGoalMs = 1000.0 / 60;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The window a plan plays in: frames outside the mission are not drawn (the
// way there is not what is measured); the mission's are timed, and after
// enough of them the window reports itself closed, which ends the plan.
class TimedWindow : public ScriptWindow {
 public:
  TimedWindow(Host& host, std::string mission)
      : host_(host), mission_(std::move(mission)), window_(host, view::WindowOptions{.sound = false, .vsync = false}) {}

  void showFrame() override {
    const Clock::time_point stepped = Clock::now();
    if (host_.engine().system<SceneManager>().activeSceneName() != mission_) {
      lastShown_.reset();
      return;
    }
    window_.present();
    const Clock::time_point drawn = Clock::now();
    if (lastShown_) {
      const double step = msBetween(*lastShown_, stepped), draw = msBetween(stepped, drawn);
      stepMs += step;
      drawMs += draw;
      worstMs = std::max(worstMs, step + draw);
      ++frames;
    }
    lastShown_ = drawn;
  }
  bool closed() const override { return frames >= kMissionFrames || window_.closed(); }
  std::string screenshot(const std::filesystem::path&) override { return {}; }

  double stepMs = 0, drawMs = 0, worstMs = 0;
  int frames = 0;

 private:
  Host& host_;
  std::string mission_;
  view::GameWindow window_;
  std::optional<Clock::time_point> lastShown_;
};

// The mission's win plan, else the first of its plans by name.
std::filesystem::path planOf(int mission) {
  const std::filesystem::path folder = HOVER_SOURCE_DIR "/assets/plans";
  const std::filesystem::path win = cli::winPlan(folder, {}, mission);
  if (std::filesystem::exists(win)) return win;
  std::vector<std::filesystem::path> plans;
  const std::string prefix = fmt::format("level{}-", mission);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) plans.push_back(entry.path());
  std::sort(plans.begin(), plans.end());
  return plans.empty() ? std::filesystem::path() : plans.front();
}

void BM_RenderMissionFrame(benchmark::State& state) {
  log::setLevel(log::Level::Error);
  if (!view::displayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run (make bench does when DISPLAY is unset)");
    return;
  }
  const int mission = static_cast<int>(state.range(0));
  const std::filesystem::path file = planOf(mission);
  std::vector<std::string> errors;
  const Script plan = file.empty() ? Script{} : readScript(file, errors);
  if (file.empty() || !errors.empty()) {
    state.SkipWithError(file.empty() ? "the mission has no plan" : errors.front().c_str());
    return;
  }
  double stepMs = 0, drawMs = 0, worstMs = 0;
  int frames = 0;
  for (auto _ : state) {
    cli::gameTypes().resetGlobals();
    Host host(HostOptions{.assets = HOVER_SOURCE_DIR "/assets", .store = ":memory:", .types = &cli::gameTypes()});
    TimedWindow window(host, fmt::format("Level{}", mission));
    RunTotals totals;
    std::ostringstream complaints;
    runOnHost(host, plan, totals, complaints, HostRun{.window = &window});
    if (window.frames == 0) {
      state.SkipWithError(fmt::format("{} never reached the mission: {}", file.filename().string(), complaints.str()).c_str());
      return;
    }
    state.SetIterationTime((window.stepMs + window.drawMs) / window.frames / 1000);
    stepMs += window.stepMs;
    drawMs += window.drawMs;
    worstMs = std::max(worstMs, window.worstMs);
    frames += window.frames;
  }
  state.counters["stepMs"] = stepMs / frames;
  state.counters["drawMs"] = drawMs / frames;
  state.counters["worstMs"] = worstMs;
  state.counters["goalMs"] = kGoalMs;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_RenderMissionFrame)
    ->ArgName("Level")
    ->DenseRange(1, 8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hover
