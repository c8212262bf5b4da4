/*
 * Converts between mission numbers and scene names, accepting only the exact spelling
 * missionScene() produces for a valid mission.
 */
#include "game/state/Missions.hpp"

#include <charconv>

namespace hover::game {

std::string missionScene(int mission) { return "Level" + std::to_string(mission); }

int missionOfScene(std::string_view sceneName) {
  constexpr std::string_view prefix = "Level";
  if (!sceneName.starts_with(prefix) || sceneName.size() == prefix.size()) return 0;
  const std::string_view digits = sceneName.substr(prefix.size());
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Parsing must use up every character, so "Level3x" gives 0; the leading zero test rejects
  // "Level03", which would otherwise parse as 3.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '0') return 0;
  return n >= 1 && n <= kMissionCount ? n : 0;
}

}  // namespace hover::game
