#pragma once
// Runs scenario scripts end to end against a fresh headless host each. Every
// `expect` (and `until`) is a check; a failed check prints
// `file:line: expected ..., got ...` and the script goes on; a line that cannot
// be carried out (a bad command, a button that cannot be clicked) fails and ends
// its script. The last line printed is `N passed, N failed`. Without a store
// file in the options, each script gets a fresh store in memory.

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "engine/app/Host.hpp"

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

}  // namespace hover
