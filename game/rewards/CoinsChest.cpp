/*
 * Keeps the chest button locked until the wait is over, then runs the gift from opening to payout.
 * While the button is locked, update() refreshes the countdown or unlocks it; the last opening is
 * kept in the store, so the wait carries over between runs. OnClickCoinChest() starts the new wait
 * and shows the box, SurpriseCoins_Click() draws the gift, and two delayed calls then pay it and
 * close the pop-up. Random_Coins carries the amount between those steps.
 */
#include "game/rewards/CoinsChest.hpp"

#include <string>

#include "engine/core/Numbers.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "game/rewards/ChestTiming.hpp"
#include "game/rewards/RewardedVideo.hpp"
#include "game/state/Banner.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
constexpr const char* kReadyLabel = "FREE GIFTS !!";

void show(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}
}  // namespace

void CoinsChest::start() {
  CoinChest = gameObject().getComponent<AudioSource>();
  ChestButton = gameObject().getComponent<Button>();
  instance = this;
  // A missing or unreadable value counts as 0, an opening so long ago that the chest is ready at
  // once.
  lastChestOpen = numbers::unsignedWhole(engine().store().getString(keys::LASTCHESTOPEN)).value_or(0);
  if (!readyNow() && ChestButton) ChestButton->interactable = false;
}

void CoinsChest::update() {
  // An interactable button means the gift is waiting, so nothing is polled until a click locks it
  // again.
  if (!ChestButton || ChestButton->interactable) return;
  if (readyNow()) {
    ChestButton->interactable = true;
  } else if (ChestTimer) {
    ChestTimer->text = chest::countdownText(secondsLeft());
  }
}

std::uint64_t CoinsChest::now() const { return services(engine()).clock().now(); }

float CoinsChest::secondsLeft() {
  const std::uint64_t at = now();
  // Without this the unsigned difference would wrap to a huge elapsed time and the chest would
  // open at once.
  if (at < lastChestOpen) {
    lastChestOpen = at;
    engine().store().setString(keys::LASTCHESTOPEN, std::to_string(lastChestOpen));
  }
  return chest::secondsLeft(at, lastChestOpen, msToWait);
}

// Also puts up the ready label, so a true answer changes the screen.
bool CoinsChest::readyNow() {
  if (!chest::ready(secondsLeft())) return false;
  if (ChestTimer) ChestTimer->text = kReadyLabel;
  return true;
}

void CoinsChest::OnClickCoinChest() {
  show(Helicopter_Group, false);
  // The wait runs from the opening, not from the payout, and is stored before the box is shown.
  lastChestOpen = now();
  engine().store().setString(keys::LASTCHESTOPEN, std::to_string(lastChestOpen));
  if (ChestButton) ChestButton->interactable = false;
  show(Surprize_POPUP, true);
}

void CoinsChest::SurpriseCoins_Click() {
  if (CoinChest && !Cheer_Sound.empty()) CoinChest->playOneShot(Cheer_Sound);
  Random_Coins = chest::giftAmount(engine().random().rangeInclusive(chest::kLowestDraw, chest::kHighestDraw));
  // Locked until CLOSE_POPUP(), so a second touch cannot draw again and replace Random_Coins
  // before VIEW_SURPRISE() pays it.
  setBoxInteractable(false);
  SettingsStore& store = engine().store();
  const int giftSum = store.getInt(keys::total_Coins_Free_Gift) + Random_Coins;
  store.setInt(keys::total_Coins_Free_Gift, giftSum);
  // With 1900 stored and a gift of 340 the sum is 2240, so the report goes out unless Acheivement4
  // already holds 1.
  if (giftSum >= kAchievementGiftSum && store.getInt(keys::Acheivement4) != 1) reportGiftAchievement();
  if (SurpriseCoins_Text) SurpriseCoins_Text->text = std::to_string(Random_Coins);
  setClosedBoxShown(false);
  show(BOX3, true);
  show(Particle1, true);
  invoke("VIEW_SURPRISE", 0.5f);
  invoke("CLOSE_POPUP", 4);
}

void CoinsChest::reportGiftAchievement() {
  Services& s = services(engine());
  const Ref<CoinsChest> self(this);
  s.gameServices().reportProgress(s.config().get(keys::achievementFreeGift2000Coins), 100, [self](bool ok) {
    // Failed (or the menu gone by now): nothing is written, so the next gift reports again.
    if (!ok || !self) return;
    self->engine().store().setInt(keys::Acheivement4, 1);
    self->payCoins(kAchievementBonus);
  });
}

void CoinsChest::VIEW_SURPRISE() {
  if (SurpriseCoins_Text)
    tween::scaleTo(SurpriseCoins_Text->gameObject(), Vec3(0.5f), {.time = 0.5f, .ease = Ease::Spring});
  announce(std::to_string(Random_Coins) + " Coins Added !");
  payCoins(Random_Coins);
}

void CoinsChest::CLOSE_POPUP() {
  setBoxInteractable(true);
  show(Surprize_POPUP, false);
  if (SurpriseCoins_Text)
    tween::scaleTo(SurpriseCoins_Text->gameObject(), Vec3(0), {.time = 1, .ease = Ease::Spring});
  setClosedBoxShown(true);
  show(BOX3, false);
  show(Particle1, false);
}

void CoinsChest::WatchAndEarnCoins() {
  // The reward runs before offerRewardedVideo() returns, so capturing a plain this is enough here.
  offerRewardedVideo(engine(), [this] {
    if (!Coins500Text) return;
    payCoins(kVideoRewardCoins);
    announce("500 Coins Added !!");
  });
}

void CoinsChest::setBoxInteractable(bool on) {
  if (!Surprize_BTN) return;
  if (const Ref<Button> box = Surprize_BTN->getComponent<Button>()) box->interactable = on;
}

void CoinsChest::setClosedBoxShown(bool on) {
  if (!BOX1) return;
  if (const Ref<Image> box = BOX1->getComponent<Image>()) box->setEnabled(on);
}

void CoinsChest::announce(const std::string& message) {
  if (!Coins500Text) return;
  if (const Ref<Text> label = Coins500Text->getComponent<Text>()) label->text = message;
  runBannerAnimation(*Coins500Text);
}

void CoinsChest::payCoins(int amount) {
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addCoins(amount);
}

}  // namespace hover::game
