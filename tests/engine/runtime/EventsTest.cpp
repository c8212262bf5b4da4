// Events as the host prints them: one JSON line each, times as written.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Events.hpp"

namespace hover {
namespace {

// One row: the time handed to the event and the exact text expected after "time": in its line.
struct PrintedTime {
  const char* name;
  double time;
  const char* json;
};

class EventLine : public ::testing::TestWithParam<PrintedTime> {};

TEST_P(EventLine, PrintsTheTimeToTheMicrosecond) {
  const PrintedTime& c = GetParam();
  const Event e{"sound", "NEC", "", 1, c.time};
  EXPECT_EQ(Events::toJsonLine(e), std::string(R"({"arg":"NEC","frame":1,"kind":"sound","time":)") + c.json + "}");
}

// Adds up in float, one step at a time, so the rounding error of every addition stays in the sum.
// The fiftySteps row expects what has gathered to vanish when the time is rounded to 1.0.
float sumOfSteps(int n) {
  float t = 0;
  for (int i = 0; i < n; ++i) t += 0.02f;
  return t;
}

// Times are rounded, not cut: 2.0000006 lies 0.6 microseconds past 2 and goes up to 2.000001.
// Trailing zeros go, but a whole number keeps one decimal.
INSTANTIATE_TEST_SUITE_P(
    Times, EventLine,
    ::testing::Values(PrintedTime{"zero", 0, "0.0"},
                      PrintedTime{"oneStep", static_cast<double>(0.02f), "0.02"},
                      PrintedTime{"fiftySteps", static_cast<double>(sumOfSteps(50)), "1.0"},
                      PrintedTime{"sixDecimalsKept", 1.234567, "1.234567"},
                      PrintedTime{"pastHalfAMicrosecondRoundsUp", 2.0000006, "2.000001"},
                      PrintedTime{"belowHalfRoundsDown", 2.0000004, "2.0"},
                      PrintedTime{"longRun", 86400.0000001, "86400.0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hover
