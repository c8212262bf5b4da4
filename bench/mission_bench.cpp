// The game's hot paths, measured on what the game runs:
// - one update of the hovercraft's Buoyancy (Level7's: 3 × 4 sample points on
//   a sea of eight waves made from the wind), early in a mission and five
//   minutes in, when the waves' time terms are large;
// - a whole mission: "Level7" driven by script for 300 s of game time, with
//   the counter `speed` giving game seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Ocean.hpp"
#include "game/GameTypes.hpp"
#include "game/player/Buoyancy.hpp"

namespace hover {
namespace {

const TypeRegistry& gameTypes() {
  static const TypeRegistry* types = [] {
    auto* t = new TypeRegistry();
    registerEngineTypes(*t);
    game::registerTypes(*t);
    return t;
  }();
  return *types;
}

// Level7's sea and hovercraft, with nothing else.
class FloatingCraft {
 public:
  explicit FloatingCraft(double clockSeconds) : engine_(EngineOptions{.types = &gameTypes()}) {
    World& world = engine_.world();
    world.create("Ocean").addComponent<Ocean>().wind = Vec2(6, 4);
    GameObject& craft = world.create("Hovercraft");
    craft.addComponent<Rigidbody>().setMass(5);
    craft.addComponent<BoxCollider>().setSize(Vec3(4, 1, 7));
    buoyancy_ = &craft.addComponent<game::Buoyancy>();
    buoyancy_->SlicesX = 3;
    buoyancy_->SlicesZ = 4;
    buoyancy_->magnitude = 8;
    buoyancy_->dampCoeff = 1.5f;
    buoyancy_->ypos = -0.5f;
    buoyancy_->useFixedUpdate = true;
    engine_.step(0);  // wakes and starts
    Time& time = engine_.time();
    time.setTimeScale(static_cast<float>(clockSeconds / Time::kMaxFrame));
    time.beginFrame(Time::kMaxFrame);
    time.setTimeScale(1);
  }
  // One physics step's worth: the clock moves on, the body is pushed.
  void update() {
    engine_.time().beginFrame(Time::kFixedStep);
    engine_.time().setInFixedStep(true);
    buoyancy_->fixedUpdate();
    engine_.time().setInFixedStep(false);
  }

 private:
  Engine engine_;
  game::Buoyancy* buoyancy_ = nullptr;
};

void BM_BuoyancyUpdate(benchmark::State& state) {
  FloatingCraft craft(static_cast<double>(state.range(0)));
  for (auto _ : state) craft.update();
  state.counters["perPoint"] = benchmark::Counter(static_cast<double>(state.iterations()) * 12,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuoyancyUpdate)->ArgName("clock")->Arg(10)->Arg(300);

void BM_MissionLevel7Driven(benchmark::State& state) {
  constexpr double kGameSeconds = 300;  // the script's wait
  const std::filesystem::path source = HOVER_SOURCE_DIR;
  HostOptions options;
  options.assets = source / "assets";
  options.store = ":memory:";
  options.types = &gameTypes();
  double wall = 0;
  for (auto _ : state) {
    std::ostringstream out;
    ScenarioRunner runner(options, out);
    RunTotals totals;
    const auto t0 = std::chrono::steady_clock::now();
    runner.runOne(source / "bench/scripts/level7_drive.scn", totals);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (totals.failed > 0) {
      state.SkipWithError(out.str().c_str());
      return;
    }
  }
  state.counters["speed"] = kGameSeconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_MissionLevel7Driven)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hover
