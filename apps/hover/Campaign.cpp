/*
 * Plays the winning plans in order on one host and collects a result for each mission. For each
 * number, playMission reads the plan, gets the game past its opening, lets the runner drive the
 * plan while the narrator listens through the hooks in hooked_, then settles the outcome. Two
 * sources decide that outcome: the runner says whether the plan ran, the narrator whether the
 * mission was won. Missions share the engine and its store, so a mission that was not won is
 * followed by a return to the menu before the next plan starts.
 */
#include "apps/hover/Campaign.hpp"

#include <fmt/format.h>

#include <sstream>
#include <utility>

#include "apps/hover/Plans.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/scene/SceneManager.hpp"

namespace hover::cli {
namespace {

// Without a newline, find gives npos and substr returns the whole text, so one-line and empty
// complaints pass unchanged.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string clockTime(double seconds) {
  const int minutes = static_cast<int>(seconds / 60);
  return fmt::format("{}:{:04.1f}", minutes, seconds - minutes * 60);
}

// Zero counts as a gain and prints +0; a negative number brings its own minus sign.
std::string gain(double v) { return fmt::format("{}{:g}", v >= 0 ? "+" : "", v); }

class Campaign {
 public:
  // The hooks capture this, so the object must stay where it was built while a plan runs;
  // playCampaign does so by calling play() on the temporary itself. The options are held by
  // reference and must outlive the run too.
  Campaign(Host& host, const CampaignOptions& options, std::ostream& out)
      : host_(host), options_(options), narrator_(host, out) {
    hooked_.beforeLine = [this](const ScriptLine& line) { narrator_.beforeLine(line); };
    hooked_.afterFrame = [this] {
      narrator_.afterFrame();
      return std::string();
    };
    hooked_.window = options.window;
  }

  CampaignResult play() {
    CampaignResult result;
    const int first = options_.mission ? options_.mission : 1;
    const int last = options_.mission ? options_.mission : kCampaignMissions;
    // The window is looked at between missions, so after it closes no further mission is added and
    // the result may hold fewer than were asked for.
    for (int n = first; n <= last && !windowClosed(); ++n) result.missions.push_back(playMission(n));
    result.seconds = host_.engine().time().unscaledTime();
    return result;
  }

 private:
  std::filesystem::path planFile(int n) const { return winPlan(options_.plans, host_.engine().assets(), n); }

  bool windowClosed() const { return options_.window && options_.window->closed(); }

  bool onHome() { return host_.engine().system<SceneManager>().activeSceneName() == kHomeScene; }

  // Runs on the host with the narrator watching; the runner's first complaint is kept.
  template <class Run>
  bool attempt(std::string& problem, Run&& run) {
    // Totals and complaints are fresh for each attempt, so an earlier run's text cannot turn up as
    // this one's problem.
    RunTotals totals;
    std::ostringstream complaints;
    const bool ok = run(totals, complaints);
    if (!ok) problem = firstLine(complaints.str());
    return ok;
  }

  // Alone, the mission's plan makes its own way in; in the campaign the title,
  // the terms and the menu come once, before the first mission.
  bool open(const Script& plan, std::string& problem) {
    return attempt(problem, [&](RunTotals& totals, std::ostream& complaints) {
      if (options_.mission) return openAlone(host_, plan, hooked_, totals, complaints);
      // The flag is set before the opening runs, so the opening is tried once, even if it fails.
      if (std::exchange(opened_, true)) return true;
      return runOpening(host_, hooked_, totals, complaints);
    });
  }

  MissionResult playMission(int n) {
    const std::filesystem::path file = planFile(n);
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as a missing
    // plan. This and the parse check come before open(), so if Level1 has no plan the opening is
    // played ahead of Level2 instead.
    if (!std::filesystem::is_regular_file(file, ec)) return missed(n, fmt::format("no plan {}", file.string()));
    std::vector<std::string> errors;
    const Script plan = readScript(file, errors);
    if (!errors.empty()) return missed(n, errors.front());
    std::string problem;
    if (!open(plan, problem)) return missed(n, problem);
    // Begun after the opening, so the narrator's starting store values already include whatever
    // the opening changed.
    narrator_.beginMission(n);
    narrator_.say(fmt::format("Level{}: plan {}", n, file.filename().string()));
    const bool ok = attempt(problem, [&](RunTotals& totals, std::ostream& complaints) {
      return runOnHost(host_, plan, totals, complaints, fromHome(hooked_));
    });
    MissionResult result = narrator_.endMission();
    // A failed run overrides what the narrator heard: even if the winning sound was played, a
    // later failing line makes the outcome "plan failed".
    if (!ok) {
      result.outcome = "plan failed";
      result.problem = problem;
      narrator_.say("plan failed: " + problem);
    } else if (!result.won()) {
      result.problem = fmt::format("{}: the plan ended with the mission {}", file.string(), result.outcome);
      narrator_.say(result.problem);
    }
    if (!result.won() && !windowClosed()) backHome();
    return result;
  }

  MissionResult missed(int n, const std::string& problem) {
    narrator_.say(fmt::format("Level{}: {}", n, problem));
    // The prefix written by playMission tells a missing plan from an unreadable one. Changing that
    // wording changes the outcome, and with it the dashes in printSummary.
    const bool noPlan = problem.rfind("no plan", 0) == 0;
    return MissionResult{.mission = n, .outcome = noPlan ? "no plan" : "plan failed", .problem = problem};
  }

  // After a plan that went wrong, the next one starts from the menu again.
  void backHome() {
    if (onHome()) return;
    if (host_.boot(kHomeScene)) narrator_.say("back to the menu for the next mission");
  }

  Host& host_;
  const CampaignOptions& options_;
  Narrator narrator_;
  HostRun hooked_;
  bool opened_ = false;
};

}  // namespace

// An empty list is not a win: it is what remains when the window closes before the first mission.
bool CampaignResult::won() const {
  if (missions.empty()) return false;
  for (const MissionResult& m : missions)
    if (!m.won()) return false;
  return true;
}

CampaignResult playCampaign(Host& host, const CampaignOptions& options, std::ostream& out) {
  return Campaign(host, options, out).play();
}

void printSummary(const CampaignResult& result, std::ostream& out) {
  // The header, the missions and the totals share this row, which keeps the columns aligned. It is
  // not a compile-time constant here, hence fmt::runtime.
  const char* row = "{:<9} {:<12} {:>8} {:>8} {:>7} {:>6}\n";
  out << '\n' << fmt::format(fmt::runtime(row), "mission", "result", "time", "coins", "medals", "skill");
  int coins = 0, medals = 0, won = 0;
  double seconds = 0, skill = 0;
  for (const MissionResult& m : result.missions) {
    // Only a mission without a plan shows dashes; one whose plan could not be read still shows its
    // numbers.
    const bool played = m.outcome != "no plan";
    out << fmt::format(fmt::runtime(row), fmt::format("Level{}", m.mission), m.outcome, played ? clockTime(m.seconds) : "-",
                       played ? gain(m.coins) : "-", played ? std::to_string(m.medals) : "-", played ? gain(m.skill) : "-");
    coins += m.coins;
    medals += m.medals;
    skill += m.skill;
    seconds += m.seconds;
    won += m.won() ? 1 : 0;
  }
  out << fmt::format(fmt::runtime(row), "all", fmt::format("{} of {} won", won, result.missions.size()), clockTime(seconds),
                     gain(coins), medals, gain(skill));
  // This is the engine's clock, which also covers the opening and the time between missions, so it
  // can exceed the sum in the row above.
  out << fmt::format("{} of game time in all\n", clockTime(result.seconds));
  for (const MissionResult& m : result.missions)
    if (!m.problem.empty()) out << fmt::format("Level{}: {}\n", m.mission, m.problem);
}

}  // namespace hover::cli
