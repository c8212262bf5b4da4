/*
 * Drives Ads and reads the outcome from the events it records. A show that goes ahead leaves an
 * event with an empty detail, a refused one the same event with a reason. Readiness is changed
 * only by its setters, neither by showing nor by loading.
 */
#include "engine/core/Events.hpp"
#include "engine/services/Ads.hpp"

#include <gtest/gtest.h>

namespace hover {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  // Needs at least one recorded event, since back() on an empty list is undefined.
  const Event& last() const { return events.all().back(); }

  Events events;
  Ads ads{events};
};

TEST_F(AdsTest, ShowsWhatIsReadyAndRefusesWhatIsNot) {
  struct Case {
    bool ready;
    const char* detailPart;  // empty: shown
  };
  for (const Case c : {Case{true, ""}, Case{false, "refused"}}) {
    SCOPED_TRACE(c.ready);
    ads.setInterstitialReady(c.ready);
    ads.setRewardedAvailable(c.ready);
    EXPECT_EQ(ads.isInterstitialReady(), c.ready);
    EXPECT_EQ(ads.isRewardedAvailable(), c.ready);

    ads.showInterstitial();
    EXPECT_EQ(last().kind, "ad");
    EXPECT_EQ(last().arg, "interstitial-show");
    // An empty detailPart is found in any text, so for the shown case the check on the next line
    // decides.
    EXPECT_NE(last().detail.find(c.detailPart), std::string::npos) << last().detail;
    EXPECT_EQ(last().detail.empty(), c.ready);

    ads.showRewarded();
    EXPECT_EQ(last().arg, "rewarded-show");
    EXPECT_EQ(last().detail.empty(), c.ready);
  }
}

TEST_F(AdsTest, ShowingDoesNotUseReadinessUp) {
  ads.showInterstitial();
  ads.showRewarded();
  // No setter was called, so this also shows that both kinds start out ready.
  EXPECT_TRUE(ads.isInterstitialReady());
  EXPECT_TRUE(ads.isRewardedAvailable());
}

TEST_F(AdsTest, LoadsAreRecorded) {
  ads.setInterstitialReady(false);
  ads.loadInterstitial();
  ads.loadBanner(BannerPosition::Top);
  ASSERT_EQ(events.all().size(), 2u);
  EXPECT_EQ(events.all()[0].arg, "interstitial-load");
  EXPECT_EQ(events.all()[1].arg, "banner-load");
  EXPECT_EQ(events.all()[1].detail, "top");
  EXPECT_FALSE(ads.isInterstitialReady());  // loading offline makes nothing ready
}

}  // namespace
}  // namespace hover
