#pragma once
// The soak: many random missions, each in a fresh engine with the seed drawn
// for it, played by its win plan (or, without one, reached through the front
// end and left to the extra input) while `Mischief` adds random input and
// `Invariants` checks every frame. Memory is read between missions: the heap
// in use once a mission's engine is gone must not creep up. The first broken
// rule ends the run, naming the seed and mission that replay it.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/app/Host.hpp"

namespace hover::cli {

struct SoakOptions {
  int missions = 20;
  std::uint64_t seed = 1;
  int start = 1;                // the run's first mission: `--start 7` replays the 7th alone
  std::filesystem::path plans;  // empty: `plans/` in the assets
  std::string events;           // a file for every mission's events as JSON lines, or empty
};

struct SoakResult {
  int missions = 0, won = 0, failed = 0, brokeOff = 0;
  std::string broken;  // the first broken rule, with where and how to replay it
  double gameSeconds = 0;
  double peakResidentMb = 0;
  double heapMb = 0;        // the heap in use after the last mission
  double heapGrowthMb = 0;  // the heap in use after the last mission over the warm-up's most
};

// `base` gives the assets, frame time and types; each mission gets its own seed
// and an empty store in memory.
SoakResult runSoak(const HostOptions& base, const SoakOptions& options, std::ostream& out);
void printSoakSummary(const SoakOptions& options, const SoakResult& result, double wallSeconds, std::ostream& out);

}  // namespace hover::cli
