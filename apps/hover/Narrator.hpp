#pragma once
// Tells a campaign as it plays, one readable line per step: the time, the scene
// and what happens (a screen opens, a button is tapped, a hostage group is
// rescued, a mission ends and what it paid), read from the engine's events,
// the mission's counters and the plan's own lines.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "apps/hover/EventTap.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/Script.hpp"

namespace hover::cli {

// What one mission's plan came to.
struct MissionResult {
  int mission = 0;          // 1..8
  std::string outcome;      // "won", "failed", "not ended", "plan failed", "no plan"
  double seconds = 0;       // game time from the mission's start to its end
  int coins = 0;            // gains over the plan
  int medals = 0;
  float skill = 0;
  std::string problem;      // why the plan failed, as the runner put it

  bool won() const { return outcome == "won"; }
};

class Narrator {
 public:
  Narrator(Host& host, std::ostream& out);

  // A line at the current game time in the current scene.
  void say(const std::string& what);

  // Mission plans: the store's numbers now are what the mission's gains count from.
  void beginMission(int mission);
  // The result so far; a pending report line is told first.
  MissionResult endMission();

  // Hooks of the script run: taps and drives are told before they happen; events
  // and the mission's counters after each frame.
  void beforeLine(const ScriptLine& line);
  void afterFrame();

 private:
  struct Counters {
    int rescued = 0, parachutists = 0, defused = 0, planted = 0, kills = 0, medals = 0;
  };
  struct Gains {
    int coins = 0, medals = 0;
    float skill = 0;
  };

  void onEvent(const Event& e);
  void tellCounters();
  void tellEnd();
  Gains storeNow();
  Gains gainsSinceStart();
  std::string scene();
  double now();

  Host& host_;
  std::ostream& out_;
  EventTap tap_;
  Counters counters_;
  // The mission being played, its store at the plan's start and how it stands.
  MissionResult result_;
  Gains atStart_;
  bool missionOn_ = false;
  double missionStart_ = 0;
  std::optional<double> reportAt_;  // when the end's report line is due
};

}  // namespace hover::cli
