/*
 * Records every advert call as an `ad` event; a refused show keeps the same argument and gives its
 * reason in the detail, which is empty when accepted.
 */
#include "engine/services/Ads.hpp"

#include "engine/core/Events.hpp"

namespace hover {

void Ads::loadInterstitial() { events_.emit("ad", "interstitial-load"); }

void Ads::showInterstitial() {
  events_.emit("ad", "interstitial-show", interstitialReady_ ? "" : "refused: no interstitial ready");
}

void Ads::showRewarded() {
  events_.emit("ad", "rewarded-show", rewardedAvailable_ ? "" : "refused: no rewarded video available");
}

void Ads::loadBanner(BannerPosition position) {
  events_.emit("ad", "banner-load", position == BannerPosition::Top ? "top" : "bottom");
}

}  // namespace hover
