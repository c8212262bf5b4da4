/*
 * Tries the two unlock offers with enough coins and with too few, and follows which banner travels
 * from local y 500 to 8. A refusal brings NEC, while a success spends 75000 coins and brings AHU
 * or ALU, depending on the offer. The fixture gives the offers their own banners, and a test that
 * calls upgradePage() first adds a second set, so each check can tell which set moved.
 */
#include <gtest/gtest.h>

#include "game/garage/UnlockFunctions.hpp"
#include "game/garage/UpgradePageOperation.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/StateTestSupport.hpp"

namespace hover::game::test {
namespace {

// The offers' notices: on the upgrade page's objects while the page lives,
// else on the offers' own.
class UnlockNotices : public StateTest {
 protected:
  UnlockNotices() {
    store().setInt("PlayerPref", -1);
    engine->world().create("GameManager").addComponent<GameManager>();
    offers = &engine->world().create("Offers").addComponent<UnlockFunctions>();
    offers->NEC = banner("OwnNEC");
    offers->AHU = banner("OwnAHU");
    offers->ALU = banner("OwnALU");
  }
  Ref<GameObject> banner(const std::string& name) {
    GameObject& b = engine->world().create(name);
    b.transform().setLocalPosition(Vec3(0, 500, 0));
    return &b;
  }
  void upgradePage() {
    UpgradePageOperation& page = engine->world().create("UpgradePage").addComponent<UpgradePageOperation>();
    // The page is disabled because only its banners and the static instance pointer matter here.
    page.setEnabled(false);
    page.NEC = banner("PageNEC");
    page.AHU = banner("PageAHU");
    page.ALU = banner("PageALU");
    UpgradePageOperation::instance = &page;
  }
  float y(const char* name) { return engine->world().findByName(name)->transform().localPosition().y; }

  UnlockFunctions* offers = nullptr;
};

TEST_F(UnlockNotices, OwnNoticesWithoutTheUpgradePage) {
  // One coin short of the price, so the offer is refused.
  GameManager::instance->totalCoins = 74999;
  offers->UNLOCK_CHECK();
  seconds(1.5f);
  EXPECT_NEAR(y("OwnNEC"), 8, 1e-3);
  GameManager::instance->totalCoins = 75000;
  offers->UNLOCK_LEVELSCHECK();
  seconds(1.5f);
  EXPECT_NEAR(y("OwnALU"), 8, 1e-3);
  EXPECT_EQ(GameManager::instance->totalCoins, 0);
}

TEST_F(UnlockNotices, TheUpgradePagesNoticesWhileItLives) {
  upgradePage();
  GameManager::instance->totalCoins = 75000;
  offers->UNLOCK_CHECK();
  seconds(1.5f);
  EXPECT_NEAR(y("PageAHU"), 8, 1e-3);
  // The offers' own banner must still be at its starting height, which shows that one set is used
  // and not both.
  EXPECT_NEAR(y("OwnAHU"), 500, 1e-3);
  offers->UNLOCK_LEVELSCHECK();  // no coins left
  seconds(1.5f);
  EXPECT_NEAR(y("PageNEC"), 8, 1e-3);
  EXPECT_NEAR(y("OwnNEC"), 500, 1e-3);
  // Nothing follows a refusal: no coins pop-up is asked for, and no error.
  seconds(4);
  EXPECT_EQ(events("error"), 0);
}

}  // namespace
}  // namespace hover::game::test
