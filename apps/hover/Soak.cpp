/*
 * Plays a row of missions, each on its own host, and stops at the first broken rule or when the
 * heap grows too far. The mission's index and the run's seed give one mixed number, which picks
 * the level, seeds the host and the extra input, and decides whether there is extra input at all.
 * Every frame passes through a hook that checks the rules and then adds input. Each host is gone
 * before the heap is read, so what the figure shows is what outlives a mission.
 */
#include "apps/hover/Soak.hpp"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "apps/hover/Invariants.hpp"
#include "apps/hover/Mischief.hpp"
#include "apps/hover/Plans.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/scene/SceneManager.hpp"

namespace hover::cli {
namespace {

constexpr int kMissionCount = 8;
// The heap settles once each scene has been loaded and its caches filled.
constexpr int kWarmUpMissions = 10;
constexpr double kHeapSlackMb = 16;
constexpr double kBusyActsPerMinute = 20;

// A mission's draws depend only on the run's seed and the mission's place in
// the run, so one mission replays alone.
std::uint64_t missionSeed(std::uint64_t seed, int index) {
  // Unsigned arithmetic wraps, so no index overflows. The multipliers are odd and each xor-shift
  // can be undone, so two indices under one seed never give the same result, while neighbouring
  // ones still come out far apart.
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(index);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Without a newline find gives npos, and substr then returns the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// uordblks counts bytes handed out and not yet freed, so free memory the allocator keeps back does
// not look like growth.
double heapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double peakResidentMb() {
  // The kernel gives VmHWM, the peak resident size, in kB: stod skips the blanks before the number
  // and stops at the unit. Where the file or the line is absent the answer is 0.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Without a plan: through the front end into the mission (level selection opens
// on the highest open one), where the extra input plays.
Script roamScript(int mission) {
  // The store line stands before the boot so that linesBeforeBoot picks it up and it runs ahead of
  // the opening.
  const std::string text = fmt::format(
      "store set UnloackedLevelsCount int {0}\nboot Menu\nwait 2\nclick Canvas/PlayButton\n"
      "until scene Upgrade within 3\nwait 1\nclick UpgradePage/Play_Btn\nuntil scene LevelSelection within 2\n"
      "wait 1\nclick Canvas/ScrollView/ScrollPanel/Mission{0}\nuntil scene Level{0} within 3\naxis Vertical 1\nwait 30\n",
      mission);
  std::vector<std::string> errors;
  return parseScript(text, fmt::format("the way into Level{}", mission), errors);
}

// Keeps references to the options and the output stream, so these must outlive it. The event file
// stays open across all missions.
class Soak {
 public:
  Soak(const HostOptions& base, const SoakOptions& options, std::ostream& out) : base_(base), options_(options), out_(out) {
    if (!options.events.empty()) {
      events_.open(options.events);
      if (!events_) throw HostError(options.events + ": cannot write the event file");
    }
  }

  SoakResult run() {
    SoakResult result;
    double warmUpHeap = 0;
    // The index counts from start, not from zero: start 7 with 1 mission plays index 7 alone, with
    // the same seed it has in a longer run.
    for (int i = options_.start; i < options_.start + options_.missions && result.broken.empty(); ++i) {
      playMission(i, result);
      const double heap = heapInUseMb();
      // playMission has already raised the count, so missions 1 to 10 set the mark and cannot
      // exceed it. From the 11th on the mark is fixed: with 40 MB as the warm-up's most, 57 MB is
      // 17 MB over and ends the run, while 56 MB still passes.
      if (result.missions <= kWarmUpMissions) warmUpHeap = std::max(warmUpHeap, heap);
      result.heapGrowthMb = heap - warmUpHeap;
      result.heapMb = heap;
      if (result.broken.empty() && result.heapGrowthMb > kHeapSlackMb)
        result.broken = fmt::format("the heap in use grew to {:.1f} MB after mission {}, {:.1f} MB over the warm-up's most{}",
                                    heap, i, result.heapGrowthMb, replay(i));
    }
    result.peakResidentMb = peakResidentMb();
    return result;
  }

 private:
  std::filesystem::path planFile(int mission) const { return winPlan(options_.plans, base_.assets, mission); }

  Script scriptFor(int mission) {
    std::vector<std::string> errors;
    const std::filesystem::path plan = planFile(mission);
    std::error_code ec;
    // The error_code overload returns false for a missing or unreachable path instead of throwing.
    // A plan that does not parse also falls through to the roaming script.
    if (std::filesystem::is_regular_file(plan, ec)) {
      Script script = readScript(plan, errors);
      if (errors.empty()) return script;
    }
    return roamScript(mission);
  }

  std::string replay(int index) const {
    return fmt::format("; replay: hover soak --seed {} --start {} --missions 1", options_.seed, index);
  }

  void playMission(int index, SoakResult& result) {
    const std::uint64_t seed = missionSeed(options_.seed, index);
    // The level comes from the low bits and busy from the high ones, so the two choices are not
    // tied together. A seed with remainder 5 plays Level6.
    const int mission = static_cast<int>(seed % kMissionCount) + 1;
    const bool busy = (seed >> 32) % 3 != 0;  // one in three plays undisturbed
    const Script script = scriptFor(mission);
    HostOptions options = base_;
    options.seed = seed;
    options.store = ":memory:";
    options.events.clear();
    // The copied options still point to the same types, so their globals are reset before the host
    // is built, or one mission would start with what the last one left.
    options.types->resetGlobals();
    Host host(options);
    if (events_.is_open())
      host.engine().events().addSink([this](const Event& e) { events_ << Events::toJsonLine(e) << '\n'; });
    host.engine().events().emit("soak", fmt::format("mission {}: Level{}", index, mission),
                                fmt::format("seed {}, {}", seed, busy ? "busy" : "calm"));
    Invariants invariants(host);
    Mischief mischief(host.engine(), seed, busy ? kBusyActsPerMinute : 0);
    HostRun how;
    // Rules are checked before new input is added, so a frame that breaks one gets no further
    // mischief. Empty text means the rules held. The hook refers to locals of this method, which
    // outlive both script runs below.
    how.afterFrame = [&]() -> std::string {
      if (const std::string& broken = invariants.frame(); !broken.empty()) return broken;
      mischief.frame();
      return {};
    };
    // As the demo plays it alone: the plan's unlocks, the way in from the title, the plan.
    RunTotals totals;
    std::ostringstream complaints;
    // The plan is skipped when the opening fails; both write to the same complaints, whose first
    // line is printed below.
    const bool planDone = openAlone(host, script, how, totals, complaints) &&
                          runOnHost(host, script, totals, complaints, fromHome(how));
    ++result.missions;
    result.gameSeconds += host.engine().time().unscaledTime();
    // A mission that breaks a rule is in the mission count and game time but not in won, failed or
    // broken off, and prints no line of its own.
    if (!invariants.broken().empty()) {
      result.broken = fmt::format("mission {} (Level{}, seed {}), {:.2f} s in, on \"{}\": {}{}", index, mission, seed,
                                  host.engine().time().unscaledTime(),
                                  host.engine().system<SceneManager>().activeSceneName(), invariants.broken(), replay(index));
      return;
    }
    if (invariants.ending() == "won") ++result.won;
    else if (invariants.ending() == "failed") ++result.failed;
    // Counted apart from the ending: a mission can be won and still have its plan break off.
    if (!planDone) ++result.brokeOff;
    const std::string ending = invariants.ending().empty() ? "not ended" : invariants.ending();
    out_ << fmt::format("{:>6}  Level{}  {}  {:<9} {:>7.1f} s{}\n", index, mission, busy ? "busy" : "calm", ending,
                        host.engine().time().unscaledTime(), planDone ? "" : "  (the plan broke off: " + firstLine(complaints.str()) + ")");
  }

  const HostOptions& base_;
  const SoakOptions& options_;
  std::ostream& out_;
  std::ofstream events_;
};

}  // namespace

SoakResult runSoak(const HostOptions& base, const SoakOptions& options, std::ostream& out) {
  return Soak(base, options, out).run();
}

// The rate is printed as 0.0 when no wall time was measured, which avoids a division by zero.
void printSoakSummary(const SoakOptions& options, const SoakResult& r, double wallSeconds, std::ostream& out) {
  out << fmt::format("soak: {} mission{} from seed {}: {} won, {} failed, {} plans broken off (by the extra input or on "
                     "their own)\n",
                     r.missions, r.missions == 1 ? "" : "s", options.seed, r.won, r.failed, r.brokeOff);
  out << fmt::format("{:.0f} s of game time in {:.1f} s ({:.1f} missions a second); peak memory {:.0f} MB; heap in use "
                     "between missions {:.1f} MB, {:+.1f} MB over the warm-up's most\n",
                     r.gameSeconds, wallSeconds, wallSeconds > 0 ? r.missions / wallSeconds : 0.0, r.peakResidentMb,
                     r.heapMb, r.heapGrowthMb);
  out << (r.broken.empty() ? std::string("every rule held\n") : "broken: " + r.broken + "\n");
}

}  // namespace hover::cli
