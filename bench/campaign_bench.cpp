// The command's two long runs, as `hover play` and `hover soak` make them:
// - the whole campaign demo headless (every mission's win plan in one engine
//   and one store): `speed` is game seconds per wall-clock second beside
//   `speedGoal`, `won` the missions won of `missions`;
// - the soak (a fixed seed, eight missions with the extra input and every
//   frame checked): `missionsPerSecond`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "apps/hover/Campaign.hpp"
#include "apps/hover/Commands.hpp"
#include "apps/hover/Soak.hpp"
#include "engine/core/Log.hpp"

namespace hover {
namespace {

using Clock = std::chrono::steady_clock;

HostOptions benchOptions() {
  return HostOptions{.assets = HOVER_SOURCE_DIR "/assets", .store = ":memory:", .types = &cli::gameTypes()};
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_CampaignDemo(benchmark::State& state) {
  log::setLevel(log::Level::Error);
  double gameSeconds = 0, wall = 0;
  cli::CampaignResult last;
  for (auto _ : state) {
    cli::gameTypes().resetGlobals();
    Host host(benchOptions());
    std::ostringstream told;
    const auto start = Clock::now();
    last = cli::playCampaign(host, {}, told);
    wall += secondsSince(start);
    gameSeconds += last.seconds;
  }
  int won = 0;
  for (const auto& m : last.missions) won += m.won() ? 1 : 0;
  state.counters["speed"] = gameSeconds / wall;
  state.counters["speedGoal"] = 3000;
  state.counters["gameSeconds"] = last.seconds;
  state.counters["won"] = won;
  state.counters["missions"] = static_cast<double>(last.missions.size());
}
BENCHMARK(BM_CampaignDemo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoakMissions(benchmark::State& state) {
  log::setLevel(log::Level::Error);
  constexpr int kMissions = 8;
  double wall = 0;
  int missions = 0;
  for (auto _ : state) {
    std::ostringstream told;
    const auto start = Clock::now();
    const cli::SoakResult result = cli::runSoak(benchOptions(), cli::SoakOptions{.missions = kMissions, .seed = 3}, told);
    wall += secondsSince(start);
    missions += result.missions;
    if (!result.broken.empty()) state.SkipWithError(result.broken.c_str());
  }
  state.counters["missionsPerSecond"] = missions / wall;
}
BENCHMARK(BM_SoakMissions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hover
