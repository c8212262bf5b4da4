#pragma once
// The upgrade page's next and previous steps as arithmetic on the selected
// index k (0..8); buttons and click states are numbered 1..9 (button n shows
// index n - 1).

#include <optional>

namespace hover::game::browse {

inline constexpr int kLastIndex = 8;

// The button next or previous selects from index k; none past either end.
std::optional<int> nextButton(int k);
std::optional<int> prevButton(int k);

// Which arrows index k shows: previous above 0, next below the last index,
// however the index was reached.
struct Arrows {
  bool prev = false;
  bool next = false;
  bool operator==(const Arrows&) const = default;
};
Arrows arrowsAt(int k);

// The child of the three parents to hide 0.5 s after next or previous, with k
// the index when the delayed call runs: the hovercraft left behind. None when
// there is none (next at 0, previous past the last child).
std::optional<int> leftBehindAfterNext(int k);
std::optional<int> leftBehindAfterPrev(int k);

// Whether either delayed call refreshes the price and video count for index k
// (not for index 0).
bool refreshesPrice(int k);

}  // namespace hover::game::browse
