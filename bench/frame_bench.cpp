// Frame dispatch: what a frame costs per component, against plain loops.
// Each benchmark reports the ratio it is judged by as the counter "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/host/Engine.hpp"

namespace hover {
namespace {

struct Spinner : Component {
  int n = 0;
  void update() override { benchmark::DoNotOptimize(++n); }
};
struct Idle : Component {};

template <class F>
double secondsPer(F&& f, int reps) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / reps;
}

void BM_UpdateDispatchVsPlainLoop(benchmark::State& state) {
  const int n = 10'000;
  Engine engine;
  // The baseline calls the same objects through a plain loop of virtual calls.
  std::vector<Component*> plain;
  for (int i = 0; i < n; ++i) plain.push_back(&engine.world().create("o").addComponent<Spinner>());
  engine.step(0.0f);  // starts
  double ours = 0, bare = 0;
  for (auto _ : state) {
    ours += secondsPer([&] { engine.world().runHook(kHookUpdate); }, 20);
    bare += secondsPer([&] {
      for (Component* c : plain) c->update();
    }, 20);
  }
  state.counters["ratio"] = ours / bare;
  state.counters["goal"] = 2.0;
}
BENCHMARK(BM_UpdateDispatchVsPlainLoop)->Unit(benchmark::kMillisecond);

void BM_IdleComponentsAddToEmptyFrame(benchmark::State& state) {
  Engine empty;
  Engine crowded;
  for (int i = 0; i < 100'000; ++i) crowded.world().create("o").addComponent<Idle>();
  crowded.step(0.0f);
  double a = 0, b = 0;
  for (auto _ : state) {
    a += secondsPer([&] { empty.step(0.016f); }, 200);
    b += secondsPer([&] { crowded.step(0.016f); }, 200);
  }
  // An empty frame is a few hundred nanoseconds: compare the added time to it.
  state.counters["ratio"] = b / a;
  state.counters["goal"] = 1.10;
}
BENCHMARK(BM_IdleComponentsAddToEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_FrameCostPerObject(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < n; ++i) engine.world().create("o").addComponent<Spinner>();
  engine.step(0.0f);
  for (auto _ : state) engine.step(0.016f);
  state.counters["perObject"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameCostPerObject)->Arg(100)->Arg(1'000)->Arg(10'000)->Arg(100'000);

void BM_FindByTagAndName(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < n; ++i) {
    auto& go = engine.world().create("filler" + std::to_string(i));
    go.setTag("Filler");
  }
  engine.world().create("Target").setTag("Player");
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.world().findByTag("Player"));
    benchmark::DoNotOptimize(engine.world().findByName("Target"));
  }
}
BENCHMARK(BM_FindByTagAndName)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace hover
