/*
 * Tells a mission as timed lines and measures what it brought. Script lines arrive through
 * beforeLine, while events, counters and the delayed report are handled in afterFrame; both drain
 * the same tap, so each event is told once. Between beginMission and endMission the result is
 * built up: a scene event starts the clock, the first ending sound sets the outcome, and the gains
 * are the store's values less those noted at the beginning.
 */
#include "apps/hover/Narrator.hpp"

#include <fmt/format.h>

#include <map>
#include <ostream>

#include "engine/scene/SceneManager.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Timer.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::cli {
namespace {

// The report of a mission's end waits this long for what arrives a few frames
// later (an achievement's bonus).
constexpr double kReportDelay = 0.5;

std::string sceneTitle(const std::string& scene) {
  static const std::map<std::string, std::string> titles = {
      {"Splash", "the title screen"},      {"Loading", "loading"},
      {"Menu", "the menu"},                {"Upgrade", "the garage"},
      {"LevelSelection", "level selection"}, {"Loading2_LS", "loading the mission"},
  };
  // The table is asked before the prefix below, because LevelSelection also begins with Level and
  // would be told as a mission.
  if (auto it = titles.find(scene); it != titles.end()) return it->second;
  if (scene.rfind("Level", 0) == 0) return "the mission starts";
  return "on screen";
}

// The last step of a path or the name of a target: what a player sees.
std::string shortName(const std::string& target) {
  // What stands before the first colon is dropped, then everything up to the last slash:
  // kind:Canvas/Play becomes Play, and a plain Play stays as it is.
  const std::size_t colon = target.find(':');
  std::string name = colon == std::string::npos ? target : target.substr(colon + 1);
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string signedNumber(float v) { return fmt::format("{}{}", v >= 0 ? "+" : "", fmt::format("{:g}", v)); }

}  // namespace

Narrator::Narrator(Host& host, std::ostream& out) : host_(host), out_(out), tap_(host.engine().events()) {}

double Narrator::now() { return host_.engine().time().unscaledTime(); }

std::string Narrator::scene() { return host_.engine().system<SceneManager>().activeSceneName(); }

void Narrator::say(const std::string& what) { out_ << fmt::format("{:>9.2f} s  {:<15} {}\n", now(), scene(), what); }

// Must come before the plan runs: gains are differences from the store values noted here. The
// clock is not started yet; that waits for the mission's scene event.
void Narrator::beginMission(int mission) {
  result_ = MissionResult{.mission = mission, .outcome = "not ended"};
  atStart_ = storeNow();
  missionOn_ = false;
  reportAt_.reset();
}

MissionResult Narrator::endMission() {
  // Takes in events still in the tap, so an ending sound from the plan's last frame still sets the
  // outcome.
  afterFrame();
  // The plan may stop within the report's delay; the report is then told at once and not lost.
  if (reportAt_) tellEnd();
  const Gains g = gainsSinceStart();
  result_.coins = g.coins;
  result_.medals = g.medals;
  result_.skill = g.skill;
  // The time runs from the mission's scene event up to this call. If that scene never came, the
  // seconds stay as beginMission left them.
  if (missionOn_) result_.seconds = now() - missionStart_;
  return result_;
}

Narrator::Gains Narrator::storeNow() {
  const SettingsStore& store = host_.engine().store();
  return {store.getInt(game::keys::totalCoins), store.getInt(game::keys::MedalsCount),
          store.getFloat(game::keys::DrivingSkills)};
}

// A difference may be negative, as when more coins were spent than earned.
Narrator::Gains Narrator::gainsSinceStart() {
  const Gains now = storeNow();
  return {now.coins - atStart_.coins, now.medals - atStart_.medals, now.skill - atStart_.skill};
}

void Narrator::beforeLine(const ScriptLine& line) {
  for (const Event& e : tap_.take()) onEvent(e);  // what the last line did comes first
  const auto& w = line.words;
  const std::string& command = w[0];
  // A command is told only with the word count expected here; other forms go untold. The first
  // word is read unchecked, so a line must have at least one.
  if (command == "click" && w.size() == 2) say("tap " + shortName(w[1]));
  if (command == "press" && w.size() == 2) say("hold " + shortName(w[1]));
  if (command == "release" && w.size() == 2) say("let go of " + shortName(w[1]));
  if (command == "drag" && w.size() == 4) say(fmt::format("swipe {} by {} {}", shortName(w[1]), w[2], w[3]));
  if (command == "key" && w.size() == 2) say("key " + w[1]);
  if (command == "drive" && w.size() >= 2) {
    std::string what = "drive";
    // A word with a colon is taken for a target and shortened, others are kept: drive to
    // kind:World/Pad is told as "drive to Pad".
    for (std::size_t i = 1; i < w.size(); ++i) what += " " + (w[i].find(':') != std::string::npos ? shortName(w[i]) : w[i]);
    say(what);
  }
}

void Narrator::afterFrame() {
  // Events go before the counters, because a scene event clears the remembered counts that
  // tellCounters compares with.
  for (const Event& e : tap_.take()) onEvent(e);
  tellCounters();
  if (reportAt_ && now() >= *reportAt_) tellEnd();
}

void Narrator::onEvent(const Event& e) {
  if (e.kind == "scene") {
    // A report still waiting is told before the new scene is announced, so the lines keep the
    // order in which things happened.
    if (missionOn_ && reportAt_) tellEnd();
    // Only the current mission's own scene starts the clock. Loading it again restarts the clock
    // and the counters but leaves an outcome already reached.
    if (e.arg == fmt::format("Level{}", result_.mission) && result_.mission > 0) {
      missionOn_ = true;
      missionStart_ = now();
      counters_ = {};
    }
    say(sceneTitle(e.arg));
  } else if (e.kind == "error") {
    say(fmt::format("error: {} {}", e.arg, e.detail));
  } else if (e.kind == "sound" && missionOn_ && result_.outcome == "not ended" &&
             (e.arg == "LCSOUND" || e.arg == "LFSOUND")) {
    result_.outcome = e.arg == "LCSOUND" ? "won" : "failed";
    result_.seconds = now() - missionStart_;
    // An end at 100.00 s is reported in the first frame at or after 100.50 s; the gains are read
    // from the store only then, so a late bonus is included.
    reportAt_ = now() + kReportDelay;
  }
}

// The mission's own progress, each counter told as it rises.
void Narrator::tellCounters() {
  if (!missionOn_) return;
  Counters c;
  if (auto timer = game::Timer::instance) c.rescued = timer->RescueCount;
  if (auto manager = game::Level_manager::instance) {
    c.parachutists = manager->ParachuteCount;
    c.defused = manager->DiffuseCount;
    c.planted = manager->SetBombCounts;
    c.kills = manager->EnemyKills_Count;
  }
  if (auto hover = game::HoverOperation::instance) c.medals = hover->Points;
  auto tell = [&](int now, int& before, const char* what) {
    // A jump is one line: from 1 to 3 rescued tells only "rescued 3 of 3".
    if (now > before) say(fmt::format(fmt::runtime(what), now));
    // Stored even when the count fell, so a counter that starts over is told again as it rises.
    before = now;
  };
  tell(c.rescued, counters_.rescued, "rescued {} of 3");
  tell(c.parachutists, counters_.parachutists, "parachutist {} of 3 saved");
  tell(c.defused, counters_.defused, "bomb {} of 3 defused");
  tell(c.planted, counters_.planted, "bomb {} of 3 planted");
  tell(c.kills, counters_.kills, "enemies down: {}");
  tell(c.medals, counters_.medals, "medal {} picked up");
}

void Narrator::tellEnd() {
  // Cleared first, so the report is told once whichever of afterFrame, onEvent and endMission gets
  // here first.
  reportAt_.reset();
  const Gains g = gainsSinceStart();
  const std::string mission = fmt::format("Level{}", result_.mission);
  if (result_.outcome == "won")
    say(fmt::format("{} complete: {} coins, {} medal{}, skill {}", mission, signedNumber(static_cast<float>(g.coins)),
                    g.medals, g.medals == 1 ? "" : "s", signedNumber(g.skill)));
  else
    say(fmt::format("{} failed: {} coins", mission, signedNumber(static_cast<float>(g.coins))));
}

}  // namespace hover::cli
