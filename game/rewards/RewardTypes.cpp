/*
 * Describes the chest and the video counter to the engine's type registry: which fields and which
 * named operations they expose. registerRewardTypes() adds both types and a reset for the chest's
 * static reference.
 */
#include "game/rewards/RewardTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/reflect/Describe.hpp"
#include "game/rewards/CoinsChest.hpp"
#include "game/rewards/WatchAdManager.hpp"

namespace hover::game {

// ChestButton, CoinChest and lastChestOpen are left out; start() fills them.
void CoinsChest::describe(Type<CoinsChest>& t) {
  t.field("msToWait", &CoinsChest::msToWait, atLeast(0));
  t.field("ChestTimer", &CoinsChest::ChestTimer);
  t.field("Cheer_Sound", &CoinsChest::Cheer_Sound);
  t.field("Surprize_POPUP", &CoinsChest::Surprize_POPUP);
  t.field("Surprize_BTN", &CoinsChest::Surprize_BTN);
  t.field("SurpriseCoins_Text", &CoinsChest::SurpriseCoins_Text);
  t.field("Random_Coins", &CoinsChest::Random_Coins);
  t.field("BOX1", &CoinsChest::BOX1);
  t.field("BOX3", &CoinsChest::BOX3);
  t.field("Particle1", &CoinsChest::Particle1);
  t.field("Helicopter_Group", &CoinsChest::Helicopter_Group);
  t.field("Coins500Text", &CoinsChest::Coins500Text);
  t.op("OnClickCoinChest", &CoinsChest::OnClickCoinChest);
  t.op("SurpriseCoins_Click", &CoinsChest::SurpriseCoins_Click);
  t.op("WatchAndEarnCoins", &CoinsChest::WatchAndEarnCoins);
  // This name and the next are the strings SurpriseCoins_Click() passes to invoke(), so rename
  // them together.
  t.op("VIEW_SURPRISE", &CoinsChest::VIEW_SURPRISE);
  t.op("CLOSE_POPUP", &CoinsChest::CLOSE_POPUP);
}

void WatchAdManager::describe(Type<WatchAdManager>& t) {
  t.field("text", &WatchAdManager::text);
  t.op("CheckForVideoCount", &WatchAdManager::CheckForVideoCount);
  t.op("WatchAdToUnlock", &WatchAdManager::WatchAdToUnlock);
}

void registerRewardTypes(TypeRegistry& types) {
  types.add<CoinsChest>("CoinsChest");
  types.add<WatchAdManager>("WatchAdManager");
  // The static instance is not tied to one object's life, so it is emptied here rather than by
  // CoinsChest itself.
  types.addReset([] { CoinsChest::instance.reset(); });
}

}  // namespace hover::game
