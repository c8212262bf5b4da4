#include "apps/hover/Plans.hpp"

#include <fmt/format.h>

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

}  // namespace hover::cli
