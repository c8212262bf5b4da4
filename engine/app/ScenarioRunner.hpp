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
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Host.hpp"
#include "engine/app/Script.hpp"

namespace hover {

// A window the app shows a script's host in (the runner itself draws nothing
// and knows no windowing library): each frame the script steps is shown, and
// `screenshot FILE` writes the one on screen.
class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;
  virtual void showFrame() = 0;
  // True once the person watching has closed the window: the script ends there.
  virtual bool closed() const = 0;
  // Writes the frame as it stands to a PNG file; empty, else what went wrong.
  virtual std::string screenshot(const std::filesystem::path& file) = 0;
};
// Opens a window on each script's fresh host.
using ScriptWindowMaker = std::function<std::unique_ptr<ScriptWindow>(Host&)>;

struct RunTotals {
  int passed = 0;
  int failed = 0;
};

class ScenarioRunner {
 public:
  // With `windows`, each script's host is shown in a window of its own.
  ScenarioRunner(HostOptions options, std::ostream& out, ScriptWindowMaker windows = {});
  RunTotals run(const std::vector<std::filesystem::path>& scripts);
  // One script; adds to the totals.
  void runOne(const std::filesystem::path& script, RunTotals& totals);

 private:
  HostOptions options_;
  std::ostream& out_;
  ScriptWindowMaker windows_;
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
  // Shows every frame and takes the script's screenshots; none: headless.
  ScriptWindow* window = nullptr;
};

// Runs a parsed script on `host` as it stands (the script's globals are the
// host's: nothing is reset). Failures print as `hover run` prints them; true when none.
bool runOnHost(Host& host, const Script& script, RunTotals& totals, std::ostream& out, const HostRun& how = {});

}  // namespace hover
