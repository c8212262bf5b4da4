/*
 * Builds the short scripts that lead from the title to the menu and runs them on a host ahead of a
 * mission's plan. The order in openAlone matters: the plan's lines before its boot run first
 * because they may change the stored terms answer, which runOpening reads to pick its script. The
 * plan itself is then run by the caller, with hooks made by fromHome.
 */
#include "apps/hover/Plans.hpp"

#include <fmt/format.h>

#include <sstream>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::cli {

std::filesystem::path winPlan(const std::filesystem::path& folder, const std::filesystem::path& assets, int mission) {
  return (folder.empty() ? assets / "plans" : folder) / fmt::format("level{}-win.scn", mission);
}

Script openingScript(bool termsAccepted) {
  std::string text = "boot Splash\nclick Canvas/StartButton\nuntil scene Loading within 10\n";
  if (!termsAccepted) text += "wait 3\nclick TermsCanvas/TermsPage/Border/OK\n";  // the page opens and grows in a second
  text += fmt::format("until scene {} within 10\n", kHomeScene);
  std::vector<std::string> errors;
  return parseScript(text, "the opening", errors);
}

Script linesBeforeBoot(const Script& plan) {
  Script before{plan.file, {}};
  // Reads words[0] unchecked, so each line needs at least one word. A plan without a boot is
  // copied whole.
  for (const ScriptLine& line : plan.lines) {
    if (line.words[0] == "boot") break;
    before.lines.push_back(line);
  }
  return before;
}

HostRun fromHome(HostRun hooks) {
  hooks.carryOn = true;
  hooks.home = kHomeScene;
  return hooks;
}

namespace {

constexpr const char* kTermsOk = "TermsCanvas/TermsPage/Border/OK";

bool termsShowing(Host& host) {
  const GameObject* ok = host.engine().world().findByPath(kTermsOk);
  return ok && ok->activeInHierarchy();
}

}  // namespace

bool runOpening(Host& host, const HostRun& hooks, RunTotals& totals, std::ostream& complaints) {
  const bool accepted = host.engine().store().getInt(game::keys::ShowTerms) == 1;
  // The first try gets its own totals and text, so a failure that the terms page explains never
  // reaches the caller's counts or complaints.
  RunTotals tried;
  std::ostringstream said;
  if (runOnHost(host, openingScript(accepted), tried, said, hooks)) {
    totals.passed += tried.passed;
    return true;
  }
  // The loading screen writes its own answer to the terms, so the page may
  // stand though the store said they were accepted: a player taps OK then.
  if (!termsShowing(host)) {
    totals.passed += tried.passed;
    totals.failed += tried.failed;
    complaints << said.str();
    return false;
  }
  std::vector<std::string> errors;
  // There is no boot here: the answer carries on from the scene where the first try stopped.
  const Script answer =
      parseScript(fmt::format("click {}\nuntil scene {} within 10\n", kTermsOk, kHomeScene), "the opening", errors);
  return runOnHost(host, answer, totals, complaints, hooks);
}

bool openAlone(Host& host, const Script& plan, const HostRun& hooks, RunTotals& totals, std::ostream& complaints) {
  if (!runOnHost(host, linesBeforeBoot(plan), totals, complaints, hooks)) return false;
  return runOpening(host, hooks, totals, complaints);
}

}  // namespace hover::cli
