// The game manager: loading and first-run defaults, ownership, coin spending,
// offers and its single surviving instance.
#include "StateTestSupport.hpp"
#include "engine/object/Transform.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/levelselect/LevelSelection.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/OwnershipList.hpp"
#include "engine/ui/Text.hpp"
#include "game/garage/PlayerSelectionHandler.hpp"
#include "game/garage/UpgradePageOperation.hpp"
#include "game/state/GlobalVariables.hpp"

namespace hover::game::test {
namespace {

// Checks the game manager against a key-value store: a test seeds the store, wakes a manager,
// calls an operation and then reads the manager's fields, the store, the logged events and the
// pages' objects. Seeding comes first because the manager loads its values as it wakes. A stored
// PlayerPref of -1 makes the start count as a later one, which leaves the seeded values alone. The
// manager, the upgrade page and the level screen are shared through static instances, so a test
// that needs a fresh manager within one body has to clear that pointer.
class GameManagerTest : public StateTest {
 protected:
  // The manager loads inside addComponent, so its fields can be read on return without running a
  // frame. A value has to be in the store before this call to be loaded.
  GameManager& wake(const std::string& name = "GameManager") {
    return engine->world().create(name).addComponent<GameManager>();
  }
  // The upgrade page with the parts the game manager reaches into. It is
  // switched off, so only what the game manager calls on it runs.
  UpgradePageOperation& upgradePage() {
    World& world = engine->world();
    UpgradePageOperation& page = world.create("UpgradePage").addComponent<UpgradePageOperation>();
    page.setEnabled(false);
    page.NEC = &world.create("NEC");
    page.AHU = &world.create("AHU");
    page.StoreGroup = &world.create("StoreGroup");
    page.Play_Btn = &world.create("Play");
    page._totalCoins = &world.create("Coins").addComponent<Text>();
    // Both banners are parked at y 500. A running banner comes to y 8 and goes back to 500, so its
    // height tells whether it was started.
    page.NEC->transform().setLocalPosition(Vec3(0, 500, 0));
    page.AHU->transform().setLocalPosition(Vec3(0, 500, 0));
    // Closed first, so that a test can see a refused purchase open it.
    page.StoreGroup->setActive(false);
    // Published by hand as the shared instance, through which the manager reaches the page.
    UpgradePageOperation::instance = &page;
    return page;
  }
  // The object is looked up by name and used unchecked, so upgradePage() must have run first.
  float bannerY(const char* name) { return engine->world().findByName(name)->transform().localPosition().y; }
};

TEST_F(GameManagerTest, FirstStartOnAnEmptyStoreWritesTheDefaults) {
  GameManager& gm = wake();
  // The mark that a first start has taken place; other tests seed it to skip the defaults.
  EXPECT_EQ(store().getInt("PlayerPref"), -1);
  EXPECT_EQ(store().getInt("ShowTerms"), 0);
  for (const char* key : {"totalCoins", "MedalsCount", "TutorialComplete", "bestDistance", "SelectedMedalCount"}) {
    EXPECT_TRUE(store().hasKey(key)) << key;
    // 99 would come back for a missing key, so 0 here is a zero that was really written.
    EXPECT_EQ(store().getInt(key, 99), 0) << key;
  }
  // Ten entries joined by '#', where 1 means owned: a new player has just the hovercraft at index
  // 0.
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#0#0#0#0#0");
  EXPECT_EQ(store().getInt("d3Text"), 1);
  EXPECT_EQ(gm.totalCoins, 0);
  EXPECT_EQ(gm.TRAINS, (std::vector<std::string>{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(GameManager::Instance(*engine).get(), &gm);
}

TEST_F(GameManagerTest, LaterStartRewritesNothingAndLoadsWhatWasWritten) {
  store().setInt("PlayerPref", -1);
  store().setInt("ShowTerms", 1);
  store().setInt("totalCoins", 4200);
  store().setInt("MedalsCount", 17);
  store().setInt("bestDistance", 3);
  store().setFloat("DrivingSkills", 0.7f);
  store().setString("TRAINS", "1#1#0#0#0#0#0#0#0#0");
  store().setInt("d3Text", 1);
  std::vector<std::string> written;
  // Attached after the seeding, so the list holds nothing but writes made from the waking on.
  store().onChange([&](const StoreChange& c) { written.push_back(c.key); });
  GameManager& gm = wake();
  EXPECT_EQ(gm.totalCoins, 4200);
  EXPECT_EQ(gm.TotalMedalsCollected, 17);
  EXPECT_EQ(gm.bestDistance, 3);
  EXPECT_FLOAT_EQ(gm.Driving_Skills, 0.0f);  // counted afresh in every run
  EXPECT_TRUE(ownsEntry(gm.TRAINS, 1));
  EXPECT_EQ(store().getInt("ShowTerms"), 1);
  // The only store write is UNLOCK_CHECK at start.
  frames(1);
  // Comparing the whole list also fixes the number of writes: a repeated write of the same key
  // would fail too.
  EXPECT_EQ(written, std::vector<std::string>{"UNLOCK_CHECK"});
}

// One stored text and what becomes of it. The name ends up in the test's name, so it has to be a
// valid identifier part.
struct StoredList {
  const char* name;
  const char* text;
  // The text split as it stands, which may be shorter or longer than ten entries.
  std::vector<std::string> pieces;
  std::string written;  // after marking hovercraft 3 owned
};

class StoredOwnershipList : public GameManagerTest, public ::testing::WithParamInterface<StoredList> {};

TEST_P(StoredOwnershipList, ReadsWithoutLosingOwnedEntries) {
  store().setInt("PlayerPref", -1);
  store().setString("TRAINS", GetParam().text);
  GameManager& gm = wake();
  // The text and its pieces are kept as stored, whereas TRAINS is brought to ten entries whatever
  // was read.
  EXPECT_EQ(gm.allTrainIDs, GetParam().text);
  EXPECT_EQ(gm.currentTrainIDs, GetParam().pieces);
  ASSERT_EQ(gm.TRAINS.size(), 10u);
  // Writing back uses the ten-entry list, so the stored text takes its proper length here. "1#1"
  // is filled up with zeros and index 3 is set, which gives "1#1#0#1#0#0#0#0#0#0".
  gm.SetCurrentValueToDB(3, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(store().getString("TRAINS"), GetParam().written);
  EXPECT_EQ(gm.allTrainIDs, GetParam().written);
}

// The long text has twelve entries: indices 0 and 9 stay owned, 10 and 11 are cut off. The empty
// text splits into one empty piece, which counts as not owned, so even index 0 is written as 0.
INSTANTIATE_TEST_SUITE_P(Texts, StoredOwnershipList,
                         ::testing::Values(StoredList{"Fresh", "1#0#0#0#0#0#0#0#0#0", freshOwnershipList(),
                                                      "1#0#0#1#0#0#0#0#0#0"},
                                           StoredList{"Short", "1#1", {"1", "1"}, "1#1#0#1#0#0#0#0#0#0"},
                                           StoredList{"Long", "1#0#0#0#0#0#0#0#0#1#1#1",
                                                      {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1", "1"},
                                                      "1#0#0#1#0#0#0#0#0#1"},
                                           StoredList{"Empty", "", {""}, "0#0#0#1#0#0#0#0#0#0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, OwnershipWriteActsOnlyInPlayerSelectionAndForAKnownIndex) {
  GameManager& gm = wake();
  PlayerSelectionHandler& selection = engine->world().create("Selection").addComponent<PlayerSelectionHandler>();
  selection.BTN_PLAY = &engine->world().create("Play");
  // The hovercraft on display is the one marked owned further down, so the refreshed screen has a
  // reason to show Play.
  GlobalVariables::i_CurrentTrainSelected = 5;
  selection.BTN_PLAY->setActive(false);
  // A valid index in the wrong state: nothing is written.
  gm.SetCurrentValueToDB(5, GAME_STATE::MAIN_MENU);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#0#0#0#0#0");
  // The list ends at index 9, so 12 is refused with one logged error, and the hidden Play button
  // shows that the screen was not refreshed.
  gm.SetCurrentValueToDB(12, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#0#0#0#0#0");
  EXPECT_EQ(events("error", "GameManager.SetCurrentValueToDB"), 1);
  EXPECT_FALSE(selection.BTN_PLAY->activeSelf());
  gm.SetCurrentValueToDB(5, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#1#0#0#0#0");
  EXPECT_TRUE(selection.BTN_PLAY->activeSelf());  // the selection screen refreshed
}

TEST_F(GameManagerTest, BuyingWithEnoughCoinsPaysAndEarnsTheFirstPurchaseBonus) {
  UpgradePageOperation& page = upgradePage();
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", 25000);
  GameManager& gm = wake();
  // 25000 - 20000 leaves 5000, written to the store before the call returns.
  gm.RequestToBuyTrain(20000, 4, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(gm.totalCoins, 5000);
  EXPECT_EQ(store().getInt("totalCoins"), 5000);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#1#0#0#0#0#0");
  EXPECT_EQ(page._totalCoins->text, "25000");  // the page refreshed
  frames(2);  // the report's answer arrives on a later frame
  EXPECT_EQ(events("achievement", "test.spend"), 1);
  EXPECT_EQ(store().getInt("Acheivement3"), 1);
  // The 5000 left plus a first purchase bonus of 800, paid once the report has succeeded.
  EXPECT_EQ(store().getInt("totalCoins"), 5800);
  // Later purchases report nothing more.
  gm.RequestToBuyTrain(1000, 5, GAME_STATE::PLAYER_SELECTION);
  frames(2);
  EXPECT_EQ(events("achievement"), 1);
  // 5800 - 1000 = 4800: the price is taken and no second bonus is added.
  EXPECT_EQ(store().getInt("totalCoins"), 4800);
}

TEST_F(GameManagerTest, ExactlyThePriceBuysAndThePageRefreshesBeforeThePurchase) {
  UpgradePageOperation& page = upgradePage();
  store().setInt("PlayerPref", -1);
  // Exactly the price, so this fails if the comparison asks for more coins than the price.
  store().setInt("totalCoins", 20000);
  GameManager& gm = wake();
  // Makes the page show the hovercraft being bought, so its Play button tells which ownership list
  // the refresh saw.
  GlobalVariables::i_CurrentTrainSelected = 4;
  gm.RequestToBuyTrain(20000, 4, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(gm.totalCoins, 0);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#1#0#0#0#0#0");
  // The page saw the coins and the list as they were before the purchase.
  EXPECT_EQ(page._totalCoins->text, "20000");
  // Hovercraft 4 was not owned yet when the page was refreshed, so Play stays hidden although the
  // purchase went through.
  EXPECT_FALSE(page.Play_Btn->activeSelf());
}

TEST_F(GameManagerTest, FailedReportPaysNoBonusAndTriesAgainNextTime) {
  // Makes the achievement report fail; the purchase itself does not depend on it and still leaves
  // 5000 coins.
  services(*engine).gameServices().setSucceeds(false);
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", 25000);
  GameManager& gm = wake();
  gm.RequestToBuyTrain(20000, 4, GAME_STATE::PLAYER_SELECTION);
  frames(2);
  // The flag stays 0 after a failure, and that is what lets the next purchase report again.
  EXPECT_EQ(store().getInt("Acheivement3"), 0);
  EXPECT_EQ(store().getInt("totalCoins"), 5000);
  gm.RequestToBuyTrain(1000, 5, GAME_STATE::PLAYER_SELECTION);
  frames(2);
  // Failed attempts are logged as well, so two events mean two tries.
  EXPECT_EQ(events("achievement"), 2);
}

TEST_F(GameManagerTest, TooFewCoinsRunsTheBannerAndOpensTheCoinsPopUpLater) {
  UpgradePageOperation& page = upgradePage();
  store().setInt("PlayerPref", -1);
  // One coin short of the price.
  store().setInt("totalCoins", 19999);
  GameManager& gm = wake();
  gm.RequestToBuyTrain(20000, 4, GAME_STATE::PLAYER_SELECTION);
  // By now the banner is in view at y 8 while the coins pop-up is still closed.
  seconds(1.5f);
  EXPECT_NEAR(bannerY("NEC"), 8, 1e-3);
  EXPECT_FALSE(page.StoreGroup->activeSelf());
  // At 4.5 s in total the banner is parked again and the pop-up is open.
  seconds(3);
  EXPECT_TRUE(page.StoreGroup->activeSelf());
  EXPECT_NEAR(bannerY("NEC"), 500, 1e-3);
  EXPECT_EQ(gm.totalCoins, 19999);
  EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#0#0#0#0#0");
  EXPECT_EQ(page._totalCoins->text, "");  // no refresh
}

TEST_F(GameManagerTest, RefusalWithoutTheUpgradePageDoesNothingVisible) {
  store().setInt("PlayerPref", -1);
  // Ten coins are below the price of 20000 and below the 75000 of both unlocks, so all three calls
  // end in a refusal.
  store().setInt("totalCoins", 10);
  GameManager& gm = wake();
  gm.RequestToBuyTrain(20000, 4, GAME_STATE::PLAYER_SELECTION);
  gm.UNLOCK_CHECK();
  gm.UNLOCK_LEVELSCHECK();
  // Longer than the 4.5 s after which the pop-up is open in the test above, so a delayed step that
  // needs the page would have run and logged its error.
  seconds(5);
  EXPECT_EQ(events("error"), 0);
  EXPECT_EQ(gm.totalCoins, 10);
}

// A balance and whether it covers the 75000 that unlocking everything costs. The same cases serve
// hovercraft and missions, and the balance doubles as the test's name.
struct UnlockCase {
  int coins;
  bool unlocks;
};

class UnlockAll : public GameManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockAll, HovercraftForSeventyFiveThousand) {
  upgradePage();
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", GetParam().coins);
  GameManager& gm = wake();
  gm.UNLOCK_CHECK();
  // The moment at which a started banner stands at y 8.
  seconds(1.5f);
  if (GetParam().unlocks) {
    EXPECT_EQ(store().getString("TRAINS"), "1#1#1#1#1#1#1#1#1#1");
    EXPECT_EQ(store().getInt("totalCoins"), GetParam().coins - 75000);
    // Success runs the AHU banner and leaves NEC parked; a refusal does the opposite.
    EXPECT_NEAR(bannerY("AHU"), 8, 1e-3);
    EXPECT_NEAR(bannerY("NEC"), 500, 1e-3);
  } else {
    EXPECT_EQ(store().getString("TRAINS"), "1#0#0#0#0#0#0#0#0#0");
    EXPECT_EQ(store().getInt("totalCoins"), GetParam().coins);
    EXPECT_NEAR(bannerY("NEC"), 8, 1e-3);
    EXPECT_NEAR(bannerY("AHU"), 500, 1e-3);
  }
}

TEST_P(UnlockAll, MissionsForSeventyFiveThousand) {
  upgradePage();
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", GetParam().coins);
  // Two missions are open already, so there is still something to buy.
  store().setInt("UnloackedLevelsCount", 2);
  GameManager& gm = wake();
  GameObject& unlockButton = engine->world().create("UnlockAllLevels");
  gm.UnlockAllLevels_BTN = &unlockButton;
  for (int i = 0; i < 4; ++i) {
    GameObject& button = engine->world().create("Level" + std::to_string(i));
    // The lock has to be the button's first child, because the overlay is looked up as child 0.
    engine->world().create("Lock").transform().setParent(&button.transform());
    gm.LevelButton.emplace_back(&button);
  }
  gm.UNLOCK_LEVELSCHECK();
  const bool ok = GetParam().unlocks;
  // 8 means that all missions are open. The UNLOCKALL_LEVELS key is created on success alone, so
  // its mere presence is the sign.
  EXPECT_EQ(store().getInt("UnloackedLevelsCount"), ok ? 8 : 2);
  EXPECT_EQ(store().hasKey("UNLOCKALL_LEVELS"), ok);
  EXPECT_EQ(store().getInt("totalCoins"), ok ? GetParam().coins - 75000 : GetParam().coins);
  EXPECT_EQ(unlockButton.activeSelf(), !ok);
  // Four buttons all lie below the count of 8, so a successful unlock takes away each lock; after
  // a refusal they keep showing, as nothing was touched.
  for (const auto& b : gm.LevelButton) EXPECT_EQ(b->transform().child(0)->gameObject().activeSelf(), !ok) << b->name();
}

TEST_F(GameManagerTest, UnlockingAllWithEveryHovercraftOwnedOnlySetsTheMarker) {
  UpgradePageOperation& page = upgradePage();
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", 80000);
  // The nine hovercraft are owned and the tenth entry, the marker for "everything unlocked", is
  // still 0. The call sets it without taking coins or running a banner.
  store().setString("TRAINS", "1#1#1#1#1#1#1#1#1#0");
  GameManager& gm = wake();
  gm.UNLOCK_CHECK();
  seconds(1.5f);
  EXPECT_EQ(store().getString("TRAINS"), "1#1#1#1#1#1#1#1#1#1");
  EXPECT_EQ(store().getInt("totalCoins"), 80000);
  EXPECT_NEAR(bannerY("AHU"), 500, 1e-3);
  EXPECT_NEAR(bannerY("NEC"), 500, 1e-3);
  EXPECT_FALSE(page.StoreGroup->activeSelf());
}

// Exactly the price, above it, and one coin short.
INSTANTIATE_TEST_SUITE_P(Coins, UnlockAll,
                         ::testing::Values(UnlockCase{75000, true}, UnlockCase{90000, true}, UnlockCase{74999, false}),
                         [](const auto& info) { return std::to_string(info.param.coins); });

TEST_F(GameManagerTest, LockOverlaysShowFromTheUnlockedCountOn) {
  GameManager& gm = wake();
  for (int i = 0; i < 5; ++i) {
    GameObject& button = engine->world().create("Level" + std::to_string(i));
    engine->world().create("Lock").transform().setParent(&button.transform());
    gm.LevelButton.emplace_back(&button);
  }
  gm.LevelButton.emplace_back(nullptr);  // a slot left empty in the scene is skipped
  // Stored after the manager woke, so SetLockForImages must read the count from the store when it
  // is called.
  store().setInt("UnloackedLevelsCount", 3);
  // With a count of 3, the buttons at 0, 1 and 2 lose their lock and those at 3 and 4 show it.
  gm.SetLockForImages();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(gm.LevelButton[static_cast<std::size_t>(i)]->transform().child(0)->gameObject().activeSelf(), i >= 3);
}

TEST_F(GameManagerTest, UnlockWithoutPaymentNeedsMoreThan74999) {
  store().setInt("PlayerPref", -1);
  // One coin below the limit, so neither call may create its key.
  store().setInt("totalCoins", 74999);
  GameManager& gm = wake();
  gm.Unlock_All_Hovercrafts();
  gm.Unlock_All_Levels();
  EXPECT_FALSE(store().hasKey("UnlockedTrainCount"));
  EXPECT_FALSE(store().hasKey("UnloackedLevelsCount"));
  // Changes the field but not the store. The calls now pass, so they judge by the field, and the
  // store still reading 74999 at the end shows that they write no balance.
  gm.totalCoins = 75000;
  gm.Unlock_All_Hovercrafts();
  gm.Unlock_All_Levels();
  EXPECT_EQ(store().getInt("UnlockedTrainCount"), 8);
  EXPECT_EQ(store().getInt("UnloackedLevelsCount"), 8);
  EXPECT_EQ(store().getInt("totalCoins"), 74999);  // no coins are taken
}

// Eight open missions are all of them, and so is any count above (the share
// reward writes 11): nothing is bought, the count stays, the offers go.
TEST_F(GameManagerTest, WithEveryMissionOpenNothingMoreIsBought) {
  for (const int open : {8, 11}) {
    store().deleteAll();
    store().setInt("PlayerPref", -1);
    store().setInt("totalCoins", 80000);
    store().setInt("UnloackedLevelsCount", open);
    // A manager that wakes while another holds the shared instance destroys itself, so the pointer
    // is cleared before the second round.
    GameManager::instance.reset();
    GameManager& gm = wake("GameManager" + std::to_string(open));
    GameObject& unlockButton = engine->world().create("UnlockAllLevels");
    GameObject& levelPop = engine->world().create("LevelPop");
    gm.UnlockAllLevels_BTN = &unlockButton;
    gm.UnlcokAllLEVEL_POPUP = &levelPop;
    // Tries the paid way and then the one without payment; 80000 coins would be enough for either.
    // A count of 11 must stay 11 and not drop to 8.
    gm.UNLOCK_LEVELSCHECK();
    gm.Unlock_All_Levels();
    EXPECT_EQ(store().getInt("UnloackedLevelsCount"), open);
    EXPECT_EQ(store().getInt("totalCoins"), 80000) << open;
    EXPECT_FALSE(store().hasKey("UNLOCKALL_LEVELS")) << open;
    EXPECT_FALSE(unlockButton.activeSelf()) << open;
    // The button is hidden by the calls themselves, the pop-up by the manager's check in its
    // frame, so one frame has to run first.
    frames(1);
    EXPECT_FALSE(levelPop.activeSelf()) << open;
  }
}

// A drawn number and the offer it opens: 4 and 8 open the missions offer, 5 and 10 the hovercraft
// offer, and the other draws listed open none.
struct OfferCase {
  int draw;
  bool missions;
  bool hovercraft;
};

class Offers : public GameManagerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, DrawPicksAtMostOnePopUp) {
  GameManager& gm = wake();
  GameObject& levels = engine->world().create("LevelOffer");
  GameObject& hovers = engine->world().create("HoverOffer");
  // The manager is handed no reference to the pop-ups, so the tags must be in place before SET_TAG
  // looks for them.
  levels.setTag("levelunlockp");
  hovers.setTag("hoverunlockp");
  // Scale 0 is a closed pop-up and scale 1 an open one, so x alone tells which was opened.
  levels.transform().setLocalScale(Vec3(0));
  hovers.transform().setLocalScale(Vec3(0));
  gm.SET_TAG();
  // Sets the draw by hand, so that the outcome of POPO does not hang on chance.
  gm.RandomNumberforAdd = GetParam().draw;
  gm.POPO();
  seconds(1.5f);
  EXPECT_FLOAT_EQ(levels.transform().localScale().x, GetParam().missions ? 1 : 0);
  EXPECT_FLOAT_EQ(hovers.transform().localScale().x, GetParam().hovercraft ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, Offers,
                         ::testing::Values(OfferCase{4, true, false}, OfferCase{8, true, false},
                                           OfferCase{5, false, true}, OfferCase{10, false, true},
                                           OfferCase{3, false, false}, OfferCase{1, false, false}),
                         [](const auto& info) { return std::to_string(info.param.draw); });

TEST_F(GameManagerTest, DrawsStayWithinOneToTen) {
  GameManager& gm = wake();
  // Eleven slots, so that a draw can be used as the index directly; slot 0 stays empty.
  std::vector<int> seen(11, 0);
  // With even odds the chance that a given number is missing after 500 draws is 0.9 to the power
  // of 500, about 1e-23, so the check below does not fail by luck.
  for (int i = 0; i < 500; ++i) {
    gm.RANDOM_GENE();
    ASSERT_GE(gm.RandomNumberforAdd, 1);
    ASSERT_LE(gm.RandomNumberforAdd, 10);
    ++seen[static_cast<std::size_t>(gm.RandomNumberforAdd)];
  }
  for (int v = 1; v <= 10; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << v;
}

TEST_F(GameManagerTest, EveryFrameHidesUnlockAllOnceEverythingIsOpen) {
  GameManager& gm = wake();
  GameObject& hoverBtn = engine->world().create("HoverBtn");
  GameObject& hoverPop = engine->world().create("HoverPop");
  GameObject& levelPop = engine->world().create("LevelPop");
  GameObject& levelBtn = engine->world().create("LevelBtn");
  GameObject& screenBtn = engine->world().create("ScreenUnlockAll");
  // A level-selection screen whose own frame does not run: the hiding is the game manager's.
  LevelSelection& screen = engine->world().create("LevelSelection").addComponent<LevelSelection>();
  screen.setEnabled(false);
  screen.UnlockAllLevels_BTN = &screenBtn;
  // The manager hides the screen's button through the shared instance, so the screen must be
  // published here.
  LevelSelection::instance = &screen;
  gm.UnlockAllHover_BTN = &hoverBtn;
  gm.UnlockAllHoverCraft_POPUP = &hoverPop;
  gm.UnlcokAllLEVEL_POPUP = &levelPop;
  gm.UnlockAllLevels_BTN = &levelBtn;
  frames(2);
  for (GameObject* go : {&hoverBtn, &hoverPop, &levelPop, &screenBtn}) EXPECT_TRUE(go->activeSelf()) << go->name();
  // Eight open missions hide the mission offers and leave the hovercraft ones alone; the two are
  // judged separately.
  store().setInt("UnloackedLevelsCount", 8);
  frames(1);
  EXPECT_FALSE(levelPop.activeSelf());
  EXPECT_FALSE(screenBtn.activeSelf());
  EXPECT_TRUE(hoverBtn.activeSelf());
  // Sets just the marker at index 9. Indices 1 to 8 are still 0, so the hiding depends on the
  // marker and not on a count of owned entries.
  gm.TRAINS[9] = "1";
  frames(1);
  EXPECT_FALSE(hoverBtn.activeSelf());
  EXPECT_FALSE(hoverPop.activeSelf());
}

TEST_F(GameManagerTest, ClaimingTheFirstRewardPaysAThousand) {
  GameManager& gm = wake();
  GameObject& claim = engine->world().create("Claim");
  gm.ClaimPopUp = &claim;
  // The store was empty, so the balance goes from 0 to 1000, and the pop-up closes within the same
  // call.
  gm.Claim_First_Reward();
  EXPECT_EQ(store().getInt("totalCoins"), 1000);
  EXPECT_FALSE(claim.activeSelf());
}

TEST_F(GameManagerTest, CoinAndMedalChangesWriteTheFieldAtOnce) {
  GameManager& gm = wake();
  gm.addCoins(300);
  // Coins can be taken with a negative amount: 300 - 120 = 180. No frame runs before the store is
  // read, so each change is written at once.
  gm.addCoins(-120);
  gm.addMedals(3);
  EXPECT_EQ(store().getInt("totalCoins"), 180);
  EXPECT_EQ(store().getInt("MedalsCount"), 3);
}

TEST_F(GameManagerTest, SecondManagerDestroysItselfAndTheFirstSurvivesLoads) {
  GameManager& first = wake("First");
  // Set in the field and not in the store, so finding 777 after the unload proves that this very
  // object survived and was not loaded anew.
  first.totalCoins = 777;
  // This reference is good only until the next frame, which removes the duplicate; afterwards it
  // must not be read.
  GameManager& second = wake("Second");
  frames(1);
  EXPECT_EQ(GameManager::Instance(*engine).get(), &first);
  EXPECT_EQ(engine->world().findByName("Second"), nullptr);
  EXPECT_EQ(GameManager::liveCount(), 1);
  (void)second;
  // Removes the scene's objects, which the surviving manager is exempt from.
  engine->world().unloadScene();
  ASSERT_TRUE(GameManager::instance);
  EXPECT_EQ(GameManager::instance->totalCoins, 777);
}

TEST_F(GameManagerTest, AccessorFindsAManagerThatHasNotWokenYet) {
  // Waking is held back until the batch ends, so the shared instance is not set by the new manager
  // yet and the accessor has to search the world for it.
  engine->world().beginBatch();
  GameManager& gm = engine->world().create("Late").addComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(*engine).get(), &gm);
  engine->world().endBatch();
}

TEST_F(GameManagerTest, StartSchedulesTheOffersOutsideLoading) {
  GameManager& gm = wake();
  // The first frame runs the start, which schedules the three calls; they are still pending right
  // after it.
  frames(1);
  EXPECT_TRUE(gm.isInvoking("SET_TAG"));
  EXPECT_TRUE(gm.isInvoking("RANDOM_GENE"));
  EXPECT_TRUE(gm.isInvoking("POPO"));
  // The default of 9 tells a written 0 from a missing key.
  EXPECT_EQ(store().getInt("UNLOCK_CHECK", 9), 0);
  seconds(1);
  // Within about a second the scheduled draw has taken place, since a draw is at least 1.
  EXPECT_GE(gm.RandomNumberforAdd, 1);
}

TEST_F(GameManagerTest, TermsLinksOpenTheConfiguredPages) {
  GameManager& gm = wake();
  gm.TERMSCondition();
  gm.Privacy_Policy();
  // Opening a page is logged as an event that carries its address, so the test can check which
  // page was asked for.
  EXPECT_EQ(events("url", "https://example.com/terms"), 1);
  EXPECT_EQ(events("url", "https://example.com/privacy"), 1);
}

TEST_F(GameManagerTest, RegistersItsMainMenuHandlerOnce) {
  wake("First");
  wake("Second");
  // The table of states is static and outlives a single manager, so a second one waking must not
  // add another entry.
  EXPECT_EQ(GameStates::States.size(), 1u);
  EXPECT_TRUE(GameStates::States.contains(GAME_STATE::MAIN_MENU));
}

}  // namespace
}  // namespace hover::game::test

namespace hover::game::test {
namespace {

// Buttons and scripts buy by name, with the operation's own typed arguments.
struct BuyCall {
  // Becomes the test's name, so it may hold letters and digits but no spaces.
  const char* name;
  // Typed values as a button or a script passes them: whole numbers, floats or texts.
  std::vector<Value> args;
  const char* error;  // empty: it buys
};

// Calls the purchase through the by-name entry point, with each set of arguments as a test of its
// own.
class BuyByName : public GameManagerTest, public ::testing::WithParamInterface<BuyCall> {};

TEST_P(BuyByName, TakesTwoWholeNumbersAndAState) {
  store().setInt("PlayerPref", -1);
  store().setInt("totalCoins", 500);
  GameManager& gm = wake();
  const bool buys = std::string(GetParam().error).empty();
  // The call reports whether it ran. A valid one takes 100 of the 500 coins; a refused one must
  // leave the balance alone.
  EXPECT_EQ(gm.call("RequestToBuyTrain", std::span<const Value>(GetParam().args)), buys);
  EXPECT_EQ(gm.totalCoins, buys ? 400 : 500);
  if (buys) {
    EXPECT_EQ(events("error"), 0);
  } else {
    ASSERT_EQ(events("error", "GameManager.call on 'GameManager'"), 1);
    // The refusal's message must be the last event logged, and it is compared word for word, so
    // rewording it means changing the table below.
    EXPECT_EQ(engine->events().all().back().detail, GetParam().error);
  }
}

// A float is accepted when it is whole, so 100.0 passes and 100.5 does not, while a text is not
// turned into a number. The count is checked before the types: "100,2,0" is a single text, is not
// split at its commas and is reported as one argument instead of three.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BuyByName,
    ::testing::Values(
        BuyCall{"stateByName", {100, 2, "PLAYER_SELECTION"}, ""}, BuyCall{"stateByNumber", {100, 2, 0}, ""},
        BuyCall{"wholeFloats", {100.0f, 2.0f, 0}, ""},
        BuyCall{"tooFew", {100, 2}, "RequestToBuyTrain(int, int, GAME_STATE) takes 3 arguments, got 2"},
        BuyCall{"tooMany", {100, 2, 0, 1}, "RequestToBuyTrain(int, int, GAME_STATE) takes 3 arguments, got 4"},
        BuyCall{"oneText", {"100,2,0"}, "RequestToBuyTrain(int, int, GAME_STATE) takes 3 arguments, got 1"},
        BuyCall{"textForInt", {100, "2", 0},
                "RequestToBuyTrain(int, int, GAME_STATE): argument 2 must be a whole number from -2147483648 to 2147483647, got the text \"2\""},
        BuyCall{"fraction", {100.5f, 2, 0},
                "RequestToBuyTrain(int, int, GAME_STATE): argument 1 must be a whole number from -2147483648 to 2147483647, got 100.5"},
        BuyCall{"noSuchState", {100, 2, 5},
                "RequestToBuyTrain(int, int, GAME_STATE): argument 3 must be a GAME_STATE (PLAYER_SELECTION, MAIN_MENU),"
                " got 5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hover::game::test
