#pragma once
// The menu's free gift chest: ready once every 12 hours (label "FREE GIFTS !!",
// else a countdown); opening it shows a surprise box whose touch reveals 100
// to 1000 coins, paid half a second later. Gifts add up toward the free-gift
// achievement at 2000. It also offers a rewarded video for 500 coins.

#include <cstdint>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class CoinsChest : public Component {
 public:
  static inline Ref<CoinsChest> instance;
  static constexpr int kAchievementBonus = 1000;
  static constexpr int kAchievementGiftSum = 2000;

  float msToWait = 43200000;
  Ref<Button> ChestButton;  // this object's own, fetched at start
  Ref<Text> ChestTimer;
  std::uint64_t lastChestOpen = 0;  // clock ticks
  Ref<AudioSource> CoinChest;       // this object's own, fetched at start
  AudioClip Cheer_Sound;
  Ref<GameObject> Surprize_POPUP;
  Ref<GameObject> Surprize_BTN;
  Ref<Text> SurpriseCoins_Text;
  int Random_Coins = 0;
  Ref<GameObject> BOX1;  // carries the closed box's Image
  Ref<GameObject> BOX3;
  Ref<GameObject> Particle1;
  Ref<GameObject> Helicopter_Group;
  Ref<GameObject> Coins500Text;  // carries a Text

  void start() override;
  void update() override;

  void OnClickCoinChest();
  void SurpriseCoins_Click();
  void WatchAndEarnCoins();
  void VIEW_SURPRISE();
  void CLOSE_POPUP();

  // Seconds until the chest is ready (below 0: ready). A clock set back before
  // the last opening restarts the wait from now.
  float secondsLeft();

  static void describe(Type<CoinsChest>& t);

 private:
  std::uint64_t now() const;
  bool readyNow();
  void setBoxInteractable(bool on);
  void setClosedBoxShown(bool on);
  void reportGiftAchievement();
  void announce(const std::string& message);
  void payCoins(int amount);
};

}  // namespace hover::game
