// The coin chest's arithmetic: time left and readiness from clock ticks, the
// countdown label, and the gift amounts the draw gives.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.hpp"
#include "engine/services/Clock.hpp"
#include "game/rewards/ChestTiming.hpp"

namespace hover::game::test {
namespace {

constexpr std::uint64_t kOpened = 639'000'000'000'000'000;  // a date in 2026, in ticks
constexpr std::uint64_t kMs = Clock::kTicksPerMillisecond;

struct WaitCase {
  const char* name;
  std::uint64_t now;
  bool ready;
  const char* label;  // the countdown, when not ready
};

class ChestWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ChestWait, ReadinessAndCountdown) {
  const WaitCase& c = GetParam();
  const float left = chest::secondsLeft(c.now, kOpened, chest::kWaitMilliseconds);
  EXPECT_EQ(chest::ready(left), c.ready);
  if (!c.ready) {
    EXPECT_EQ(chest::countdownText(left), c.label);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chest, ChestWait,
    ::testing::Values(WaitCase{"just_opened", kOpened, false, "12: 00: 00s"},
                      WaitCase{"a_second_later", kOpened + 1000 * kMs, false, "11: 59: 59s"},
                      WaitCase{"under_a_second_later", kOpened + 999 * kMs, false, "11: 59: 59s"},
                      WaitCase{"an_hour_and_a_minute_later", kOpened + 3'660'000 * kMs, false, "10: 59: 00s"},
                      WaitCase{"one_ms_short_of_12_hours", kOpened + 43'199'999 * kMs, false, "0: 00: 00s"},
                      // Exactly 12 hours leaves 0 seconds, which is not below 0.
                      WaitCase{"exactly_12_hours", kOpened + 43'200'000 * kMs, false, "0: 00: 00s"},
                      // Single precision: elapsed milliseconds this large step by 4.
                      WaitCase{"12_hours_and_a_ms", kOpened + 43'200'001 * kMs, false, "0: 00: 00s"},
                      WaitCase{"12_hours_and_4_ms", kOpened + 43'200'004 * kMs, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChestWaitEdges, NeverOpenedIsReady) {
  EXPECT_TRUE(chest::ready(chest::secondsLeft(kOpened, 0, chest::kWaitMilliseconds)));
}

// The unsigned difference wraps: a clock before the opening reads as ready.
// CoinsChest restarts the wait instead (the last opening becomes now).
TEST(ChestWaitEdges, ClockBeforeTheOpeningWrapsToReady) {
  EXPECT_TRUE(chest::ready(chest::secondsLeft(kOpened - kMs, kOpened, chest::kWaitMilliseconds)));
}

TEST(ChestGift, AmountsAreTheMultiplesOfTenFrom100To1000) {
  EXPECT_EQ(chest::giftAmount(100), 100);
  EXPECT_EQ(chest::giftAmount(109), 100);
  EXPECT_EQ(chest::giftAmount(110), 110);
  EXPECT_EQ(chest::giftAmount(1000), 1000);
  EXPECT_EQ(chest::giftAmount(1009), 1000);
}

TEST(ChestGift, EveryAmountComesUpOverSeedsAndNoOther) {
  std::set<int> seen;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    Random random(seed);
    for (int i = 0; i < 100; ++i) {
      const int amount = chest::giftAmount(random.rangeInclusive(chest::kLowestDraw, chest::kHighestDraw));
      ASSERT_EQ(amount % 10, 0) << amount;
      ASSERT_GE(amount, 100);
      ASSERT_LE(amount, 1000);
      seen.insert(amount);
    }
  }
  EXPECT_EQ(seen.size(), 91u);  // 100, 110, ..., 1000
}

}  // namespace
}  // namespace hover::game::test
