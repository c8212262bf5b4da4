#pragma once
// The campaign demo: from the title screen through the terms, the menu, the
// garage and level selection, each mission played by its winning plan
// (`PLANS/levelN-win.scn`), one after another in one engine and one store,
// told line by line and summed up in a table.

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "apps/hover/Narrator.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/app/Host.hpp"

namespace hover::cli {

struct CampaignOptions {
  std::filesystem::path plans;  // the plans' folder; empty: `plans/` in the assets
  int mission = 0;              // 1..8 plays that one mission alone; 0 all in order
  ScriptWindow* window = nullptr;  // shows every frame; closing it ends the campaign
};

struct CampaignResult {
  std::vector<MissionResult> missions;
  double seconds = 0;  // game time of the whole run
  bool won() const;
};

inline constexpr int kCampaignMissions = 8;

// Plays and tells the campaign on `out`; the host is fresh (nothing booted).
CampaignResult playCampaign(Host& host, const CampaignOptions& options, std::ostream& out);
// The table at the end: one row a mission, then the totals.
void printSummary(const CampaignResult& result, std::ostream& out);

}  // namespace hover::cli
