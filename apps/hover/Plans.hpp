#pragma once
// What the demo and the soak share about mission plans: where a mission's
// winning plan is, the way in that a plan's `boot Menu` stands for, and the
// lines a plan runs before its boot.

#include <filesystem>

#include "engine/app/ScenarioRunner.hpp"
#include "engine/app/Script.hpp"

namespace hover::cli {

inline constexpr const char* kHomeScene = "Menu";

// `folder/levelN-win.scn`; an empty folder is `plans/` in the assets.
std::filesystem::path winPlan(const std::filesystem::path& folder, const std::filesystem::path& assets, int mission);

// A new player's way in: the title's START, the terms page unless accepted
// before, then the menu.
Script openingScript(bool termsAccepted);

// The lines before a plan's first boot (the unlocks it stores, its seed).
Script linesBeforeBoot(const Script& plan);

// The hooks, carrying on from the menu: a plan's lines before its `boot Menu`
// and the boot itself are skipped while "Menu" is on.
HostRun fromHome(HostRun hooks);

// The title, the terms and the menu, as a player meets them: the opening, and
// OK on the terms page whenever it stands in the way of the menu.
bool runOpening(Host& host, const HostRun& hooks, RunTotals& totals, std::ostream& complaints);

// The way to a plan played alone on a fresh host: its lines before its boot,
// then the opening (the terms as those lines left them). False at the first
// failure, which `complaints` holds; then the plan runs `fromHome`.
bool openAlone(Host& host, const Script& plan, const HostRun& hooks, RunTotals& totals, std::ostream& complaints);

}  // namespace hover::cli
