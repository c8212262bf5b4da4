#pragma once
// Timing our side against a bare library's in alternating turns.

#include <benchmark/benchmark.h>

#include <chrono>

namespace hover::bench {

using Clock = std::chrono::steady_clock;

// Times `ours` and `bare` in turns, swapping which goes first, and reports
// per-call times and their ratio.
template <class A, class B>
inline void compare(benchmark::State& state, int batch, A&& ours, B&& bare, double goal, const char* label) {
  Clock::duration timeA{}, timeB{};
  bool oursFirst = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      const bool runOurs = (side == 0) == oursFirst;
      const auto start = Clock::now();
      runOurs ? ours() : bare();
      (runOurs ? timeA : timeB) += Clock::now() - start;
    }
    oursFirst = !oursFirst;
  }
  const double calls = static_cast<double>(state.iterations()) * batch;
  state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(timeA).count() / calls;
  state.counters["bare_ns"] = std::chrono::duration<double, std::nano>(timeB).count() / calls;
  state.counters["ratio"] = static_cast<double>(timeA.count()) / static_cast<double>(timeB.count());
  state.counters["goal"] = goal;
  state.SetLabel(label);
}

}  // namespace hover::bench
