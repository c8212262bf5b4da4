#pragma once
// The advertising service. Offline: no advert is shown; whether an interstitial
// is ready and a rewarded video available is set by config or scripts, and
// every call is recorded as an `ad` event (arg "interstitial-load",
// "interstitial-show", "rewarded-show", "banner-load").

namespace hover {

class Events;

enum class BannerPosition { Top, Bottom };

class Ads {
 public:
  explicit Ads(Events& events) : events_(events) {}

  void loadInterstitial();
  bool isInterstitialReady() const { return interstitialReady_; }
  // Refused (recorded with "refused" in the detail) when none is ready.
  void showInterstitial();

  bool isRewardedAvailable() const { return rewardedAvailable_; }
  // Starts the video and returns; there is no result: callers pay at once.
  // Refused (recorded with "refused" in the detail) when none is available.
  void showRewarded();

  void loadBanner(BannerPosition position);

  // Showing does not use readiness up: the offline service always has more.
  void setInterstitialReady(bool ready) { interstitialReady_ = ready; }
  void setRewardedAvailable(bool available) { rewardedAvailable_ = available; }

 private:
  Events& events_;
  bool interstitialReady_ = true;
  bool rewardedAvailable_ = true;
};

}  // namespace hover
