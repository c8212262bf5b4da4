/*
 * Pays rewards for showing a video, with the coin offer built on the general one.
 */
#include "game/rewards/RewardedVideo.hpp"

#include "engine/services/ServiceHub.hpp"
#include "game/state/GameManager.hpp"

namespace hover::game {

bool offerRewardedVideo(Engine& engine, const std::function<void()>& reward) {
  Ads& ads = services(engine).ads();
  if (!ads.isRewardedAvailable()) return false;
  ads.showRewarded();
  // Called before returning, so a reward may hold references to the caller's locals.
  reward();
  return true;
}

bool offerVideoForCoins(Engine& engine) {
  return offerRewardedVideo(engine, [&engine] {
    if (const Ref<GameManager> manager = GameManager::Instance(engine)) manager->addCoins(kVideoRewardCoins);
  });
}

}  // namespace hover::game
