/*
 * Checks what GameServices records and when it calls back. The event is there once the report
 * returns, but the callback is posted to the MainQueue and runs on the next drain, with the
 * outcome fixed at the time of the report. Reports that can't be made record an error and call
 * back with false. Scores take no callback and leave the queue empty.
 */
#include "engine/core/Events.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/services/GameServices.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace hover {
namespace {

// The parameter is the outcome the service is set to give, so each test runs once for success and
// once for failure.
class GameServicesTest : public ::testing::TestWithParam<bool> {
 protected:
  Events events;
  MainQueue queue;
  GameServices services{events, queue};
};

TEST_P(GameServicesTest, ProgressCallbackArrivesOnTheNextDrainWithTheSetOutcome) {
  services.setSucceeds(GetParam());
  std::optional<bool> outcome;
  int calls = 0;
  // Captures by reference, so both variables must outlive the drain that runs it.
  services.reportProgress("achievement_complete_level_5", 100, [&](bool ok) {
    outcome = ok;
    ++calls;
  });
  EXPECT_FALSE(outcome.has_value());  // never inside the call

  // The outcome is the one set when reporting, whatever changes before the drain.
  services.setSucceeds(!GetParam());
  queue.drain();
  EXPECT_EQ(outcome, GetParam());
  // A second drain finds nothing left: the callback runs once, and calls stays at 1.
  queue.drain();
  EXPECT_EQ(calls, 1);

  ASSERT_EQ(events.all().size(), 1u);
  const Event& e = events.all()[0];
  EXPECT_EQ(e.kind, "achievement");
  EXPECT_EQ(e.arg, "achievement_complete_level_5");
  // Parsed rather than compared as text, so key order and number format don't matter.
  const auto detail = nlohmann::json::parse(e.detail);
  EXPECT_EQ(detail["progress"], 100.0);
  EXPECT_EQ(detail["ok"], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GameServicesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "succeeding" : "failing"; });

TEST(GameServices, ReportThatCannotBeMadeFailsOnTheNextDrain) {
  Events events;
  MainQueue queue;
  GameServices services(events, queue);
  std::vector<bool> outcomes;
  // An empty name and a progress that is not a number both fail, though nobody told the service to
  // fail.
  services.reportProgress("", 100, [&](bool ok) { outcomes.push_back(ok); });
  services.reportProgress("a", std::nan(""), [&](bool ok) { outcomes.push_back(ok); });
  EXPECT_TRUE(outcomes.empty());
  queue.drain();
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  ASSERT_EQ(events.all().size(), 2u);
  EXPECT_EQ(events.all()[0].kind, "error");
  EXPECT_EQ(events.all()[1].kind, "error");
}

TEST(GameServices, ReportWithoutCallbackPostsNothing) {
  Events events;
  MainQueue queue;
  GameServices services(events, queue);
  services.reportProgress("a", 50, nullptr);
  // With no callback there is nothing to post, but the report is still recorded as an event.
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(events.all().size(), 1u);
}

TEST(GameServices, ScoreIsRecordedWithTheLeaderboardAndValue) {
  Events events;
  MainQueue queue;
  GameServices services(events, queue);
  services.reportScore("leaderboard_top_players", 42);
  // Without a leaderboard name an error is recorded in place of the score.
  services.reportScore("", 7);
  ASSERT_EQ(events.all().size(), 2u);
  EXPECT_EQ(events.all()[0].kind, "score");
  EXPECT_EQ(events.all()[0].arg, "leaderboard_top_players");
  EXPECT_EQ(events.all()[0].detail, "42");
  EXPECT_EQ(events.all()[1].kind, "error");
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace hover
