#include <gtest/gtest.h>

#include <optional>

#include "CaseNames.hpp"
#include "game/garage/BrowseSteps.hpp"

namespace hover::game::test {
namespace {

using namespace browse;

// One row per selected index k: what next and previous do from k, which child
// each delayed call hides when it runs at k, and the arrows k shows.
struct BrowseCase {
  int k;
  std::optional<int> next;          // button selected by next
  std::optional<int> prev;          // button selected by previous
  std::optional<int> hideAfterNext;  // child hidden 0.5 s after next, at k
  std::optional<int> hideAfterPrev;  // child hidden 0.5 s after previous, at k
  bool price;                        // the delayed calls refresh price and count
  Arrows arrows;
};

class BrowseSteps : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(BrowseSteps, PerIndex) {
  const BrowseCase& c = GetParam();
  EXPECT_EQ(nextButton(c.k), c.next);
  EXPECT_EQ(prevButton(c.k), c.prev);
  EXPECT_EQ(leftBehindAfterNext(c.k), c.hideAfterNext);
  EXPECT_EQ(leftBehindAfterPrev(c.k), c.hideAfterPrev);
  EXPECT_EQ(refreshesPrice(c.k), c.price);
  EXPECT_EQ(arrowsAt(c.k), c.arrows);
}

constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Indexes, BrowseSteps,
    ::testing::Values(
        // Next from 0 selects button 2 (index 1); previous has nowhere to go.
        BrowseCase{0, 2, none, none, 1, false, {.prev = false, .next = true}},
        BrowseCase{1, 3, 1, 0, 2, true, {.prev = true, .next = true}},
        BrowseCase{2, 4, 2, 1, 3, true, {.prev = true, .next = true}},
        BrowseCase{4, 6, 4, 3, 5, true, {.prev = true, .next = true}},
        BrowseCase{7, 9, 7, 6, 8, true, {.prev = true, .next = true}},
        // At the last index next has nowhere to go and hides.
        BrowseCase{8, none, 8, 7, none, true, {.prev = true, .next = false}},
        // Outside the nine: nothing.
        BrowseCase{-1, none, none, none, none, false, {.prev = false, .next = true}},
        BrowseCase{9, none, none, none, none, false, {.prev = true, .next = false}}),
    [](const auto& info) { return ::hover::test::caseName("k", info.param.k); });

}  // namespace
}  // namespace hover::game::test
