/*
 * Turns the selected index into button numbers, arrow states and the child to hide, giving no
 * value where there is no target.
 */
#include "game/garage/BrowseSteps.hpp"

namespace hover::game::browse {

namespace {
bool inRange(int k) { return k >= 0 && k <= kLastIndex; }
}  // namespace

// Next selects button k + 2 (index k + 1); previous selects button k (index k - 1).
std::optional<int> nextButton(int k) {
  if (!inRange(k) || k == kLastIndex) return std::nullopt;
  return k + 2;
}

std::optional<int> prevButton(int k) {
  if (!inRange(k) || k == 0) return std::nullopt;
  return k;
}

Arrows arrowsAt(int k) { return {.prev = k > 0, .next = k < kLastIndex}; }

std::optional<int> leftBehindAfterNext(int k) {
  if (k < 1 || k > kLastIndex) return std::nullopt;
  // k is already the new index: next from 3 lands on 4, and child 3 is hidden.
  return k - 1;
}

std::optional<int> leftBehindAfterPrev(int k) {
  if (!inRange(k)) return std::nullopt;
  if (k == 0) return 1;
  // At index 8 there is no child 9 to hide.
  if (k + 1 > kLastIndex) return std::nullopt;
  return k + 1;
}

bool refreshesPrice(int k) { return k >= 1 && k <= kLastIndex; }

}  // namespace hover::game::browse
