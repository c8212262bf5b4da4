#pragma once
// What the demo and the soak share about mission plans: where a mission's
// winning plan is, the way in that a plan's `boot Menu` stands for, and the
// lines a plan runs before its boot.

#include <filesystem>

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

}  // namespace hover::cli
