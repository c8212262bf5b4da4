#include "apps/hover/Plans.hpp"

#include <fmt/format.h>

#include "engine/host/Engine.hpp"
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

bool openAlone(Host& host, const Script& plan, const HostRun& hooks, RunTotals& totals, std::ostream& complaints) {
  if (!runOnHost(host, linesBeforeBoot(plan), totals, complaints, hooks)) return false;
  const bool accepted = host.engine().store().getInt(game::keys::ShowTerms) == 1;
  return runOnHost(host, openingScript(accepted), totals, complaints, hooks);
}

}  // namespace hover::cli
