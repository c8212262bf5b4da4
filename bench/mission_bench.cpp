// The game's hot paths, measured on what the game runs:
// - one update of the hovercraft's Buoyancy (Level7's: 3 × 4 sample points on
//   a sea of eight waves made from the wind), early in a mission and five
//   minutes in, when the waves' time terms are large;
// - a whole mission: "Level7" driven by script for 240 s of game time, with
//   the counter `speed` giving game seconds per wall-clock second;
// - "Level8" whole (480 s) with every enemy switched on and set on the
//   hovercraft, which is kept alive and taken from the base to the beach and
//   the cave so that each group fires in range; `speed` as above, and the live
//   objects after 60 s and at the end (`live60`, `liveEnd`, `liveRatio`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Ocean.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/GameTypes.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/Buoyancy.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/state/GlobalVariables.hpp"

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
  constexpr double kGameSeconds = 240;  // the script's wait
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

// "Level8" under attack from everything it holds, one mission's length.
class Level8UnderAttack {
 public:
  static constexpr double kMissionSeconds = 480;

  explicit Level8UnderAttack(const HostOptions& options) : host_(options) {
    SettingsStore& store = host_.engine().store();
    store.setInt("PlayerPref", -1);
    store.setInt("CommandDone", 1);
    game::GlobalVariables::iCurrentLevel = 8;
    host_.boot("Level8");
    host_.frames(1);
    setEveryEnemyOn();
  }

  // Runs to `until` seconds of game time, a second at a time.
  void runTo(double until) {
    for (; clock_ < until; clock_ += 1) {
      keepAlive();
      host_.run(1);
    }
  }
  std::size_t liveObjects() { return host_.engine().world().objectCount(); }

 private:
  void setEveryEnemyOn() {
    World& world = host_.engine().world();
    game::Level_manager::instance->L8AttackStart = true;
    if (GameObject* heli = world.findByPath("L8Helicopter")) {
      heli->setActive(true);
      heli->getComponent<Follow>()->setEnabled(true);
    }
    for (const char* path : {"BeachGun1", "BeachGun2", "ParachuteSoldier1", "ParachuteSoldier2", "MIlitryEnemyBoat"})
      if (GameObject* enemy = world.findByPath(path)) enemy->getComponent<game::AIEnemy>()->setEnabled(true);
  }
  // Health stays full; every 40 s the hovercraft moves on to the next group.
  void keepAlive() {
    const Ref<game::HoverOperation> hover = game::HoverOperation::instance;
    if (!hover) return;
    hover->HoverCraft_Health = game::HoverOperation::kFullHealth;
    static constexpr Vec3 kStops[] = {{0, 0, 480}, {380, 0, 640}, {560, 0, 560}, {-420, 0, 300}};
    const auto stop = static_cast<std::size_t>(clock_ / 40) % std::size(kStops);
    if (static_cast<int>(clock_) % 40 == 0) hover->transform().setPosition(kStops[stop]);
  }

  Host host_;
  double clock_ = 0;
};

void BM_MissionLevel8UnderAttack(benchmark::State& state) {
  HostOptions options;
  options.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets";
  options.store = ":memory:";
  options.types = &gameTypes();
  double wall = 0;
  std::size_t live60 = 0;
  std::size_t liveEnd = 0;
  for (auto _ : state) {
    Level8UnderAttack mission(options);
    const auto t0 = std::chrono::steady_clock::now();
    mission.runTo(60);
    live60 = mission.liveObjects();
    mission.runTo(Level8UnderAttack::kMissionSeconds);
    liveEnd = mission.liveObjects();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["speed"] = Level8UnderAttack::kMissionSeconds * static_cast<double>(state.iterations()) / wall;
  state.counters["speedGoal"] = 2000;
  state.counters["live60"] = static_cast<double>(live60);
  state.counters["liveEnd"] = static_cast<double>(liveEnd);
  state.counters["liveRatio"] = static_cast<double>(liveEnd) / static_cast<double>(live60);
  state.counters["liveRatioGoal"] = 2;
}
BENCHMARK(BM_MissionLevel8UnderAttack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hover
