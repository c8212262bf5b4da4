// Scene loading against parsing the same JSON alone: the goal is a load (which
// parses too) within 3x of the parse. Reported as the counter "ratio".
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace hover {
namespace {

// Its four fields are a string, a float, a vector and an object reference, so the load has to
// convert each of these kinds. The keys given to `describe` match the ones `thousandObjects`
// writes.
struct BenchMover : Component {
  std::string label;
  float speed = 0;
  Vec3 offset{0};
  Ref<GameObject> target;
  static void describe(Type<BenchMover>& t) {
    t.field("label", &BenchMover::label);
    t.field("speed", &BenchMover::speed);
    t.field("offset", &BenchMover::offset);
    t.field("target", &BenchMover::target);
  }
};
struct BenchMarker : Component {
  bool on = false;
  static void describe(Type<BenchMarker>& t) { t.field("on", &BenchMarker::on); }
};

// 200 roots of 5 objects each; every object has a transform, two components and
// a reference to its root.
std::string thousandObjects() {
  nlohmann::json objects = nlohmann::json::array();
  for (int r = 0; r < 200; ++r) {
    const std::string root = "Group" + std::to_string(r);
    // `i` is 0 for a root and 1 to 4 for its parts, and the values follow from it: part 3 sits at
    // (3, 0.5, -3) with 45 as its middle rotation value, speed 7.5 and `on` false. Part names
    // repeat in every group, but root names are unique, so each `ref` names a single object.
    auto object = [&](const std::string& name, int i) {
      return nlohmann::json{
          {"name", name},
          {"tag", "Enemy"},
          {"transform", {{"position", {i, 0.5, -i}}, {"rotation", {0, 15 * i, 0}}}},
          {"components",
           {{{"type", "BenchMover"}, {"label", name}, {"speed", 2.5 * i}, {"offset", {1, 2, 3}},
             {"target", {{"ref", root}}}},
            {{"type", "BenchMarker"}, {"on", i % 2 == 0}}}}};
    };
    nlohmann::json g = object(root, 0);
    // `children` does not exist before the first `push_back`, which turns the new null value into
    // an array. One root and 4 parts, 200 times, give the 1000 objects the benchmark checks for.
    for (int c = 1; c <= 4; ++c) g["children"].push_back(object("Part" + std::to_string(c), c));
    objects.push_back(std::move(g));
  }
  return nlohmann::json{{"name", "Bench"}, {"objects", objects}}.dump();
}

double seconds(auto&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_LoadVsParse1000Objects(benchmark::State& state) {
  // Declared before the engine, which is given a pointer to it, so the registry is destroyed after
  // the engine. The names added here must equal the `type` strings in the JSON.
  TypeRegistry types;
  registerRuntimeTypes(types);
  types.add<BenchMover>("BenchMover");
  types.add<BenchMarker>("BenchMarker");
  Engine engine(EngineOptions{.types = &types});
  const std::string text = thousandObjects();
  double load = 0, parse = 0;
  for (auto _ : state) {
    // The loader lives inside the timed lambda, so its construction, the commit and its
    // destruction all count as load time.
    load += seconds([&] {
      SceneLoader loader(engine);
      if (!loader.buildSceneText(text, "bench")) state.SkipWithError("the bench scene did not load");
      loader.commit();
    });
    // The world must be emptied each time, or the next load would bring the count to 2000 and fail
    // the check. Pausing affects only the library's own clock; `load` and `parse` are summed
    // separately.
    state.PauseTiming();
    if (engine.world().objectCount() != 1000) state.SkipWithError("not 1000 objects");
    engine.world().clear();
    state.ResumeTiming();
    parse += seconds([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
  }
  // Both sums cover the same iterations, so their quotient needs no division by the count.
  state.counters["ratio"] = load / parse;
  state.counters["goal"] = 3.0;
}
BENCHMARK(BM_LoadVsParse1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hover
