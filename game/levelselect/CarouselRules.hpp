#pragma once
// The level carousel's arithmetic, apart from the scene: the glide toward the
// nearest button, which button counts as nearest, where the carousel jumps to
// for the open missions, and the highlight table.

#include <optional>
#include <span>
#include <string_view>

namespace hover::game::carousel {

// Panel units between neighbouring buttons that the jump at start assumes.
inline constexpr float kJumpSpacing = 500;
// Rows of the highlight table: buttons 0 to 19.
inline constexpr int kHighlightRows = 20;
// Scale of the buttons a highlight shrinks.
inline constexpr float kShrunkScale = 0.3f;

// One glide step of the panel's X toward `target`: a linear interpolation
// with the factor 5 * frame time, clamped to [0, 1].
float glideStep(float x, float target, float frameTime);

// The index of the smallest distance, the highest one on a tie; -1 when empty.
int nearestIndex(std::span<const float> distances);

// One frame of the carousel after the distances are measured. Buttons are
// visited in ascending order: a button exactly as near as the nearest becomes
// `nearest` (so a tie goes to the higher index), and then, unless the panel is
// dragged, the panel takes one glide step toward -(spacing * nearest) with the
// `nearest` of that moment. N buttons make N steps a frame.
struct CarouselFrame {
  float x;      // the panel's anchored X
  int nearest;  // minDistanceBtn
};
CarouselFrame carouselFrame(CarouselFrame from, std::span<const float> distances, int spacing, float frameTime,
                            bool dragging);

// Where the panel jumps for an open count: -500 * (count - 1) for 2 to 8;
// nothing for any other count (1 on a fresh game, 11 after the share reward).
std::optional<float> jumpX(int unlockedCount);

// A row of the highlight table: the mission's word and number text, and the
// buttons it shrinks (from `shrinkFirst` to `shrinkLast`, the centred one
// excepted).
struct HighlightRow {
  std::string_view word;
  std::string_view levelText;
  int shrinkFirst;
  int shrinkLast;
};
// Row k; nothing outside 0 to 19.
std::optional<HighlightRow> highlightRow(int k);

}  // namespace hover::game::carousel
