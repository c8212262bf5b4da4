// Copies of a template made and destroyed in a full world, as a battle does:
// "Level8" booted (about 340 objects), then per iteration one "EnemyBullet"
// copied in, the copy made 50 before destroyed, and the frame's destructions
// carried out. No frame runs, so the time is the copy and the destruction alone.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>

#include "apps/hover/Commands.hpp"
#include "engine/app/Host.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/state/GlobalVariables.hpp"

namespace hover {
namespace {

void BM_BulletCopiedAndDestroyedInLevel8(benchmark::State& state) {
  constexpr std::size_t kLive = 50;  // bullets in flight at once in the battle
  cli::gameTypes().resetGlobals();
  HostOptions options;
  options.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets";
  options.store = ":memory:";
  options.types = &cli::gameTypes();
  Host host(options);
  host.engine().store().setInt("PlayerPref", -1);
  host.engine().store().setInt("CommandDone", 1);
  game::GlobalVariables::iCurrentLevel = 8;
  host.boot("Level8");
  host.frames(1);
  Engine& engine = host.engine();
  World& world = engine.world();
  std::deque<Ref<GameObject>> live;
  float x = 0;
  for (auto _ : state) {
    live.push_back(instantiate(engine, "EnemyBullet", Vec3(x, 2, 0)));
    x += 0.5f;
    if (live.size() > kLive) {
      if (live.front()) world.destroy(*live.front());
      live.pop_front();
    }
    world.flushDestroys();
  }
  if (!live.back()) state.SkipWithError("the bullet was not copied");
  state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_BulletCopiedAndDestroyedInLevel8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hover
