/*
 * Checks Clock's conversion between ISO text and ticks, and the three ways it can run. Left alone
 * it follows the local wall time; set, it stands still until advanced; advanced without being set,
 * it runs on with a shift. Checks against the real time allow five seconds, so that a slow machine
 * doesn't fail them.
 */
#include "engine/services/Clock.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace hover {
namespace {

// Ticks count from the start of year 1, ten million to the second: one day is 86,400 x 10,000,000
// = 864,000,000,000, the second entry below.
struct Instant {
  const char* iso;
  std::uint64_t ticks;
};

// Values from an independent calendar implementation.
const Instant kInstants[] = {
    {"0001-01-01T00:00:00", 0},
    {"0001-01-02T00:00:00", 864'000'000'000},
    {"1900-03-01T00:00:00", 599'317'056'000'000'000},  // 1900 is no leap year
    {"1970-01-01T00:00:00", 621'355'968'000'000'000},
    {"2000-02-29T00:00:00", 630'873'792'000'000'000},  // 2000 is one
    {"2000-03-01T00:00:00", 630'874'656'000'000'000},
    {"2024-02-29T23:59:59", 638'448'479'990'000'000},
    {"2026-12-23T10:00:00", 639'336'168'000'000'000},
    {"9999-12-31T23:59:59", 3'155'378'975'990'000'000},
    {"2026-12-23T10:00:00.0000001", 639'336'168'000'000'001},
    {"2026-12-23T10:00:00.5000000", 639'336'168'005'000'000},
};

// For both directions to match, toIso must write a fraction with all seven digits, and leave it
// out when it is zero.
TEST(Clock, IsoTextAndTicksConvertBothWays) {
  for (const Instant& i : kInstants) {
    SCOPED_TRACE(i.iso);
    EXPECT_EQ(Clock::fromIso(i.iso), i.ticks);
    EXPECT_EQ(Clock::toIso(i.ticks), i.iso);
  }
}

TEST(Clock, ShorterFormsRead) {
  EXPECT_EQ(Clock::fromIso("2026-12-23"), Clock::fromIso("2026-12-23T00:00:00"));
  EXPECT_EQ(Clock::fromIso("2026-12-23 10:00"), Clock::fromIso("2026-12-23T10:00:00"));
  // A short fraction counts as tenths and so on, not as ticks: ".5" is 5,000,000 ticks.
  EXPECT_EQ(Clock::fromIso("2026-12-23T10:00:00.5"), 639'336'168'005'000'000u);
}

TEST(Clock, MalformedOrImpossibleDatesAreRejected) {
  for (const char* iso : {"", "2026", "2026-12", "2026-13-01", "2026-00-10", "2026-12-32", "2025-02-29", "1900-02-29",
                          "0000-01-01", "2026-12-23T24:00:00", "2026-12-23T10:60", "2026-12-23T10:00:60",
                          "2026-12-23T10", "2026-12-23X10:00", "2026-12-23T10:00:00Z", "2026-12-23T10:00:00.",
                          "2026-12-23T10:00:00.12345678", "26-12-23", "2026-1-23", "+026-12-23", "2026-12-23 "}) {
    SCOPED_TRACE(iso);
    EXPECT_EQ(Clock::fromIso(iso), std::nullopt);
  }
  Clock clock;
  clock.set(5);
  // 2025 has no 29 February. The refused text must leave the clock at the 5 set before.
  EXPECT_FALSE(clock.setFromIso("2025-02-29T00:00:00"));
  EXPECT_EQ(clock.now(), 5u);
}

TEST(Clock, SetClockStaysUntilAdvanced) {
  Clock clock;
  EXPECT_FALSE(clock.isSet());
  ASSERT_TRUE(clock.setFromIso("2026-12-23T10:00:00"));
  EXPECT_TRUE(clock.isSet());
  EXPECT_EQ(clock.now(), 639'336'168'000'000'000u);
  EXPECT_EQ(clock.now(), 639'336'168'000'000'000u);
  // 10:00:00 plus 12 hours and 1.5 seconds is 22:00:01.5; the day taken off next changes the date
  // alone.
  clock.advance(12 * 3600 + 1.5);
  EXPECT_EQ(Clock::toIso(clock.now()), "2026-12-23T22:00:01.5000000");
  clock.advance(-86400);
  EXPECT_EQ(Clock::toIso(clock.now()), "2026-12-22T22:00:01.5000000");
  clock.set(10);
  // Ten ticks are a microsecond, so going back a second would fall below zero, which the unsigned
  // count can't hold.
  clock.advance(-1);  // before year 1: stops at its start
  EXPECT_EQ(clock.now(), 0u);
}

TEST(Clock, RealClockIsTheLocalWallTime) {
  // The local time by the C library, read at whole seconds, against the clock.
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  const std::uint64_t expected = *Clock::fromIso(text);
  const std::uint64_t now = Clock().now();
  // The expected time was read first and cut to whole seconds, so the clock can't be behind it
  // unless the wall time is set back.
  EXPECT_GE(now, expected);
  EXPECT_LT(now - expected, 5 * Clock::kTicksPerSecond);
}

TEST(Clock, AdvancingTheRealClockShiftsItUntilReset) {
  Clock clock;
  clock.advance(3600);
  const std::uint64_t shifted = clock.now();
  const std::uint64_t real = Clock::realLocalNow();
  // A shifted clock still runs with the real time, so it does not count as set.
  EXPECT_FALSE(clock.isSet());
  EXPECT_NEAR(static_cast<double>(shifted - real) / Clock::kTicksPerSecond, 3600, 5);
  clock.useRealTime();
  // Read before the real time, so that the unsigned difference below doesn't wrap round.
  const std::uint64_t before = clock.now();
  EXPECT_LT(Clock::realLocalNow() - before, 5 * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace hover
