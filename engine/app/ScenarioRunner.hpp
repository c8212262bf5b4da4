#pragma once
// Runs scenario scripts end to end against a fresh headless host each. Every
// `expect` (and `until`) is a check; a failed check prints
// `file:line: expected ..., got ...` and the script goes on; a line that cannot
// be carried out (a bad command, a button that cannot be clicked) fails and ends
// its script. The last line printed is `N passed, N failed`. Without a store
// file in the options, each script gets a fresh store in memory.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/Host.hpp"
#include "engine/app/Script.hpp"

namespace hover {

struct RunTotals {
  int passed = 0;
  int failed = 0;
};

class ScenarioRunner {
 public:
  ScenarioRunner(HostOptions options, std::ostream& out);
  RunTotals run(const std::vector<std::filesystem::path>& scripts);
  // One script; adds to the totals.
  void runOne(const std::filesystem::path& script, RunTotals& totals);

 private:
  HostOptions options_;
  std::ostream& out_;
};

// How a script runs on a host of the caller's (the demo plays the campaign in
// one engine and one store; the soak watches every frame).
struct HostRun {
  // Carrying on from earlier scripts: the lines before the first `boot` are
  // skipped, and so is a first `boot HOME` while HOME is on (gains count from there).
  bool carryOn = false;
  std::string home;
  // Before each line that runs.
  std::function<void(const ScriptLine&)> beforeLine;
  // After every frame; a non-empty answer (a broken rule) fails the line and ends the script.
  std::function<std::string()> afterFrame;
};

// Runs a parsed script on `host` as it stands (the script's globals are the
// host's: nothing is reset). Failures print as `hover run` prints them; true when none.
bool runOnHost(Host& host, const Script& script, RunTotals& totals, std::ostream& out, const HostRun& how = {});

}  // namespace hover
