// The mission's numbers: each hovercraft's top speed, the time bonus and the
// clock's reading of the seconds left.
#include <gtest/gtest.h>

#include "game/mission/Level_manager.hpp"
#include "game/mission/Timer.hpp"

namespace hover::game {
namespace {

// An index outside 0 to 9 gives an empty optional rather than a speed of 0, so a caller can tell
// "no such hovercraft" from a real value and leave the speed alone.
TEST(TopSpeed, EachHovercraftHasItsOwnAndOthersNone) {
  const std::pair<int, std::optional<float>> cases[] = {
      {0, 350}, {1, 400}, {2, 480}, {3, 550}, {4, 600}, {5, 600}, {6, 650},
      {7, 650}, {8, 680}, {9, 680}, {-1, std::nullopt}, {10, std::nullopt},
  };
  for (const auto& [index, speed] : cases) EXPECT_EQ(Level_manager::topSpeedOf(index), speed) << "hovercraft " << index;
}

// For 2:30 the bonus is 2 * 60 + 30 * 10 = 420. The seconds weigh more than the minutes, so 0:59
// pays 590 but 1:00 only 60.
TEST(TimeBonus, SixtyPerMinuteAndTenPerSecond) {
  struct Case {
    int min, sec, bonus;
  };
  const Case cases[] = {{2, 30, 420}, {0, 0, 0}, {0, 59, 590}, {1, 0, 60}, {4, 59, 830}};
  for (const Case& c : cases)
    EXPECT_EQ(Level_manager::timeBonusFor(c.min, c.sec), c.bonus) << c.min << ":" << c.sec;
}

// Fractions are dropped: 95.4 gives 1 minute and 35 seconds, and -0.01 gives 0 rather than -1.
// Minutes wrap at the hour, so 3661 s, which is 61 minutes and 1 second, reads "01:01".
TEST(Clock, WholeMinutesAndSecondsTruncated) {
  struct Case {
    float left;
    int min, sec;
    const char* text;
  };
  const Case cases[] = {
      {61.0f, 1, 1, "01:01"}, {59.9f, 0, 59, "00:59"}, {95.4f, 1, 35, "01:35"}, {150.5f, 2, 30, "02:30"},
      {0.0f, 0, 0, "00:00"},  {-0.01f, 0, 0, "00:00"}, {3661.0f, 1, 1, "01:01"},
  };
  for (const Case& c : cases) {
    const Timer::Clock clock = Timer::clockOf(c.left);
    EXPECT_EQ(clock.min, c.min) << c.left;
    EXPECT_EQ(clock.sec, c.sec) << c.left;
    EXPECT_EQ(Timer::clockText(clock), c.text) << c.left;
  }
}

}  // namespace
}  // namespace hover::game
