/*
 * Tests how the settings for the engine's services are read from JSON and how the services start
 * from them. read() lays the keys it finds over the defaults and throws ConfigError for a wrong
 * one. Services then takes the config, and its update() passes frame time on to the parts that run
 * with it, such as the movie and the clock.
 */
#include "engine/core/Events.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/services/Services.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hover {
namespace {

using nlohmann::json;

TEST(ServicesConfig, ReadsIdsAndInitialAnswersOverDefaults) {
  ServicesConfig config;
  config.read(json::parse(R"({"ids": {"leaderboard": "CgkI_top", "feed": "http://studio.example/feed.xml"},
                              "online": true, "rewardedAvailable": false, "totalTimeout": 2.5,
                              "maxResponseBytes": 4096})"),
              "config.json: services");
  EXPECT_EQ(config.get("leaderboard"), "CgkI_top");
  EXPECT_EQ(config.get("feed"), "http://studio.example/feed.xml");
  // An id that was not configured reads as an empty text, not as an error.
  EXPECT_EQ(config.get("storePage"), "");
  EXPECT_TRUE(config.online);
  EXPECT_FALSE(config.rewardedAvailable);
  EXPECT_TRUE(config.interstitialReady);  // untouched default
  EXPECT_EQ(config.web.totalTimeout, 2.5);
  // The web limits are set one by one: giving totalTimeout leaves connectTimeout at its default.
  EXPECT_EQ(config.web.connectTimeout, WebClientConfig{}.connectTimeout);
  EXPECT_EQ(config.web.maxResponseBytes, 4096u);
}

TEST(ServicesConfig, BadValuesNameThePlaceAndKey) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"([1])", "cfg: expected an object"},
      {R"({"onlin": true})", R"(cfg: "onlin": unknown key (did you mean "online"?))"},
      {R"({"online": "yes"})", R"(cfg: "online": expected true or false)"},
      {R"({"ids": ["a"]})", R"(cfg: "ids": expected an object of texts)"},
      {R"({"ids": {"leaderboard": 5}})", R"(cfg: "ids.leaderboard": expected a text)"},
      {R"({"totalTimeout": 0})", R"(cfg: "totalTimeout": expected a number of seconds above 0)"},
      {R"({"connectTimeout": "5"})", R"(cfg: "connectTimeout": expected a number of seconds above 0)"},
      {R"({"maxResponseBytes": -1})", R"(cfg: "maxResponseBytes": expected a whole number above 0)"},
      {R"({"maxResponseBytes": 1.5})", R"(cfg: "maxResponseBytes": expected a whole number above 0)"},
  };
  // Each case must throw with exactly this text: the place passed to read() comes first, then the
  // key if one is at fault, with a nested key written as a path such as "ids.leaderboard".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ServicesConfig config;
    try {
      config.read(json::parse(c.json), "cfg");
      ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Services, StartFromTheConfigAndRunOnWithTheFrames) {
  Events events;
  MainQueue queue;
  ServicesConfig config;
  config.interstitialReady = false;
  config.servicesSucceed = false;
  config.ids["leaderboard"] = "top";
  Services services(events, queue, config);

  EXPECT_FALSE(services.network().reachable());  // offline unless told otherwise
  EXPECT_FALSE(services.ads().isInterstitialReady());
  EXPECT_TRUE(services.ads().isRewardedAvailable());
  EXPECT_FALSE(services.gameServices().succeeds());
  EXPECT_EQ(services.config().get("leaderboard"), "top");

  services.movie().setDuration(1);
  services.movie().play("Title.mp4");
  services.clock().setFromIso("2026-12-23T10:00:00");
  // 50 frames of 0.02 add up to one second: enough to end the movie of duration 1 and to move the
  // clock from 10:00:00 to 10:00:01.
  for (int i = 0; i < 50; ++i) services.update(0.02);
  EXPECT_FALSE(services.movie().isPlaying());
  EXPECT_EQ(Clock::toIso(services.clock().now()), "2026-12-23T10:00:01");
}

}  // namespace
}  // namespace hover
