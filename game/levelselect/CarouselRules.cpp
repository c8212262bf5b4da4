/*
 * Works out the carousel's movement from plain numbers and keeps no state between calls, so the
 * caller must pass the previous frame back in. carouselFrame finds the nearest button and moves
 * the panel through glideStep. jumpX and highlightRow answer with an empty optional for input
 * outside their range.
 */
#include "game/levelselect/CarouselRules.hpp"

#include <algorithm>
#include <array>

namespace hover::game::carousel {

namespace {
constexpr float kGlideRate = 5;
constexpr int kMaxJumpCount = 8;

constexpr std::array<HighlightRow, kHighlightRows> kRows = {{
    {"BASE", "LEVEL 1", 0, 9},
    {"SUPPLIES", "LEVEL 2", 0, 9},
    {"RESCUE", "LEVEL 3", 0, 9},
    {"CASUALTY", "LEVEL 4", 0, 9},
    {"INTRUDER", "LEVEL 5", 0, 9},
    {"PRISONERS", "LEVEL 6", 0, 9},
    {"DEFUSE", "LEVEL 7", 0, 9},
    {"VENGEANCE", "LEVEL 8", 0, 9},
    {"COVERT", "LEVEL 9", 0, 9},
    {"ATTACK", "LEVEL 10", 0, 9},
    {"DEFENCE", "LEVEL 11", 0, 9},
    {"LOADING", "LEVEL 12", 12, 19},
    {"SECURITY", "LEVEL 13", 10, 19},
    {"CARGO", "LEVEL 14", 10, 19},
    {"DESTROYER", "LEVEL 15", 10, 19},
    {"ARTILLERY", "LEVEL 16", 10, 19},
    {"EVACUATE", "LEVEL 17", 11, 19},
    {"SPYING", "LEVEL 18", 11, 19},
    {"KILL'EM", "LEVEL 19", 11, 19},
    {"VICTORY", "LEVEL 20", 11, 19},
}};
}  // namespace

float glideStep(float x, float target, float frameTime) {
  // A frame of 0.02 s gives 0.1, so from 0 toward -500 the panel moves to -50. From 0.2 s on the
  // factor is 1, and a slow frame lands on the target without passing it.
  const float t = std::clamp(kGlideRate * frameTime, 0.0f, 1.0f);
  return x + (target - x) * t;
}

int nearestIndex(std::span<const float> distances) {
  int nearest = -1;
  for (std::size_t i = 0; i < distances.size(); ++i)
    if (nearest < 0 || distances[i] <= distances[static_cast<std::size_t>(nearest)]) nearest = static_cast<int>(i);
  return nearest;
}

CarouselFrame carouselFrame(CarouselFrame from, std::span<const float> distances, int spacing, float frameTime,
                            bool dragging) {
  if (distances.empty()) return from;
  const float smallest = *std::min_element(distances.begin(), distances.end());
  CarouselFrame frame = from;
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // Exact comparison works because smallest is a copy of one of these values. Until that button
    // is reached, the steps still aim at the old nearest.
    if (distances[i] == smallest) frame.nearest = static_cast<int>(i);
    if (!dragging) frame.x = glideStep(frame.x, -static_cast<float>(spacing * frame.nearest), frameTime);
  }
  return frame;
}

std::optional<float> jumpX(int unlockedCount) {
  if (unlockedCount < 2 || unlockedCount > kMaxJumpCount) return std::nullopt;
  // Three open missions give -500 * 2 = -1000.
  return -kJumpSpacing * static_cast<float>(unlockedCount - 1);
}

std::optional<HighlightRow> highlightRow(int k) {
  if (k < 0 || k >= kHighlightRows) return std::nullopt;
  return kRows[static_cast<std::size_t>(k)];
}

}  // namespace hover::game::carousel
