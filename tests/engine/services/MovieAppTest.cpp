/*
 * Checks the movie player and the app flags through what they report: play() records an event, and
 * the movie then counts as playing until update() has been given its whole duration or skip() ends
 * it. Each test builds its own Events, so the counts see that test's records alone.
 */
#include "engine/core/Events.hpp"
#include "engine/services/App.hpp"
#include "engine/services/Movie.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hover {
namespace {

TEST(Movie, PlaysForItsDurationAndRecordsHowItIsShown) {
  Events events;
  Movie movie(events);
  movie.setDuration(2);
  movie.play("Title.mp4", MovieOptions{"black", false, MovieScaling::Fill});
  ASSERT_EQ(events.all().size(), 1u);
  EXPECT_EQ(events.all()[0].kind, "movie");
  EXPECT_EQ(events.all()[0].arg, "Title.mp4");
  // Compared as parsed JSON, so key order and spacing in the detail do not matter.
  EXPECT_EQ(nlohmann::json::parse(events.all()[0].detail),
            (nlohmann::json{{"background", "black"}, {"controls", false}, {"scaling", "fill"}}));
  EXPECT_EQ(movie.current(), "Title.mp4");

  movie.update(1.5);
  EXPECT_TRUE(movie.isPlaying());
  // 1.5 + 0.5 is exactly the duration of 2, so reaching it already ends the movie.
  movie.update(0.5);
  EXPECT_FALSE(movie.isPlaying());
}

TEST(Movie, SkipEndsItAndPlayingAgainRestarts) {
  Events events;
  Movie movie(events);
  movie.play("Title.mp4");
  EXPECT_TRUE(movie.isPlaying());
  movie.skip();
  EXPECT_FALSE(movie.isPlaying());
  movie.play("Title.mp4");
  movie.update(movie.duration() - 0.1);
  EXPECT_TRUE(movie.isPlaying());
  EXPECT_EQ(events.all().size(), 2u);
}

TEST(Movie, NoNameOrNoDurationPlaysNothing) {
  Events events;
  Movie movie(events);
  movie.play("");
  EXPECT_FALSE(movie.isPlaying());
  EXPECT_EQ(events.all().back().kind, "error");
  movie.setDuration(0);
  movie.play("Title.mp4");
  EXPECT_FALSE(movie.isPlaying());
  // A zero duration is no error: the movie is recorded as usual and is over at once.
  EXPECT_EQ(events.all().back().kind, "movie");
}

TEST(App, QuitIsRecordedAndReadable) {
  Events events;
  App app(events);
  EXPECT_FALSE(app.quitRequested());
  app.quit();
  EXPECT_TRUE(app.quitRequested());
  ASSERT_EQ(events.all().size(), 1u);
  EXPECT_EQ(events.all()[0].kind, "quit");
}

TEST(App, NeverSleepIsOffUntilAsked) {
  Events events;
  App app(events);
  EXPECT_FALSE(app.neverSleep());
  app.setNeverSleep();
  EXPECT_TRUE(app.neverSleep());
}

}  // namespace
}  // namespace hover
