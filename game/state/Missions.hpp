#pragma once
// Scene names the game loads or compares, and the mission / scene / build index
// relation: mission n (1..8) is scene "Level" n at build index n.

#include <string>
#include <string_view>

namespace hover::game {

namespace scenes {
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Upgrade = "Upgrade";
inline constexpr std::string_view LevelSelection = "LevelSelection";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Loading2_LS = "Loading2_LS";
inline constexpr std::string_view Game = "Game";
}  // namespace scenes

inline constexpr int kMissionCount = 8;
// Every mission is open from a count of 8 up (the share reward writes 11).
constexpr bool allMissionsOpen(int unlockedCount) { return unlockedCount >= kMissionCount; }

// "Level" followed by n.
std::string missionScene(int mission);
// n for "Level1".."Level8", else 0.
int missionOfScene(std::string_view sceneName);
// The build index mission n's scene must sit at: n.
constexpr int missionBuildIndex(int mission) { return mission; }

}  // namespace hover::game
