// Tweens against the floor they are built on: 10,000 running move tweens
// advanced by the engine's frame, against a plain loop that eases 10,000
// positions from contiguous start/end records. Reports `ratio` (goal <= 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"

namespace hover {
namespace {

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLong = 1e6f;  // none finishes while measured

template <class F>
double secondsPer(F&& f, int reps) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / reps;
}

struct PlainTween {
  Vec3 from, to;
  double begin;
  float duration;
};

void BM_TweenStepVsPlainEase(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kTweens; ++i) {
    GameObject& go = engine.world().create("o");
    go.transform().setLocalPosition(Vec3(static_cast<float>(i), 0, 0));
    tween::moveLocal(go, Vec3(static_cast<float>(i), 100, 50), {.time = kLong});
  }
  engine.step(kFrame);  // every tween begins

  std::vector<PlainTween> plain(kTweens);
  std::vector<Vec3> out(kTweens);
  for (int i = 0; i < kTweens; ++i)
    plain[i] = {Vec3(static_cast<float>(i), 0, 0), Vec3(static_cast<float>(i), 100, 50), 0.0, kLong};
  double now = 0;

  double ours = 0, bare = 0;
  for (auto _ : state) {
    ours += secondsPer([&] { engine.step(kFrame); }, 20);
    bare += secondsPer([&] {
      now += kFrame;
      for (int i = 0; i < kTweens; ++i) {
        const PlainTween& p = plain[i];
        const float e = ease(kDefaultEase, static_cast<float>((now - p.begin) / p.duration));
        out[i] = p.from + (p.to - p.from) * e;
      }
      benchmark::DoNotOptimize(out.data());
      benchmark::ClobberMemory();
    }, 20);
  }
  state.counters["ratio"] = ours / bare;
  state.counters["goal"] = 3.0;
  state.counters["tween_ns"] = ours / kTweens * 1e9 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweenStepVsPlainEase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hover
