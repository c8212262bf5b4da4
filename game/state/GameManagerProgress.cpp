// The game manager's progress: loading, first-run defaults, ownership and the
// coin-spending operations.
#include <algorithm>

#include "engine/services/ServiceHub.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/garage/PlayerSelectionHandler.hpp"
#include "game/garage/UpgradePageOperation.hpp"
#include "game/state/Banner.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/LockOverlays.hpp"
#include "game/state/Missions.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
// Price of both unlock-all purchases, in coins. The tests "> price - 1" and "< price" draw the
// same line for whole numbers: 75000 is enough, 74999 is not.
constexpr int kUnlockAllPrice = 75000;
constexpr int kSpendAchievementBonus = 800;

// The upgrade page's notice `which`, when the page is alive.
void pageBanner(Ref<GameObject> UpgradePageOperation::*which) {
  // The notice is passed as a pointer to member, so callers can name it without first checking
  // that a page exists.
  const Ref<UpgradePageOperation> page = UpgradePageOperation::instance;
  if (page && (*page).*which) runBannerAnimation(*((*page).*which));
}
}  // namespace

void GameManager::SetToStore() {
  SettingsStore& store = engine().store();
  // PlayerPref marks a store that has had its defaults: while it reads 0 they are written and it
  // becomes -1, so later calls return here and saved progress is kept.
  if (store.getInt(keys::PlayerPref) != 0) return;
  store.setInt(keys::TutorialComplete, 0);
  store.setInt(keys::totalCoins, 0);
  store.setInt(keys::bestDistance, 0);
  store.setInt(keys::MedalsCount, 0);
  store.setInt(keys::SelectedMedalCount, 0);
  store.setInt(keys::PlayerPref, -1);
  store.setInt(keys::ShowTerms, 0);
}

// The order matters: defaults go in first, then the ownership list is parsed or created, and last
// the counters are copied into the fields. Reading the counters earlier would miss the defaults.
void GameManager::GetFromStore() {
  SetToStore();
  SettingsStore& store = engine().store();
  if (store.hasKey(keys::TRAINS))
    GetCurrentValueFromDB();
  else
    SetInitialValueToStore();
  totalCoins = store.getInt(keys::totalCoins);
  TotalMedalsCollected = store.getInt(keys::MedalsCount);
  bestDistance = store.getInt(keys::bestDistance);
}

void GameManager::SetInitialValueToStore() {
  TRAINS = freshOwnershipList();
  writeTrains();
}

void GameManager::GetCurrentValueFromDB() {
  allTrainIDs = engine().store().getString(keys::TRAINS);
  currentTrainIDs = splitOwnershipList(allTrainIDs);
  TRAINS = ownershipEntries(currentTrainIDs);
}

void GameManager::SetCurrentValueToDB(int pIndex, GAME_STATE gState) {
  if (gState != GAME_STATE::PLAYER_SELECTION) return;
  // The vector's index operator does no range check, so a bad index is reported and dropped here,
  // before the write.
  if (pIndex < 0 || pIndex >= static_cast<int>(TRAINS.size())) {
    engine().reportError("GameManager.SetCurrentValueToDB",
                         "hovercraft " + std::to_string(pIndex) + " is not in the ownership list (0 to " +
                             std::to_string(static_cast<int>(TRAINS.size()) - 1) + ")");
    return;
  }
  TRAINS[static_cast<std::size_t>(pIndex)] = "1";
  writeTrains();
  if (const Ref<PlayerSelectionHandler> selection = PlayerSelectionHandler::Instance(engine())) selection->ResetData();
}

// With every hovercraft already owned there is nothing to pay for: only the
// marker is set, which hides the unlock-all offers.
void GameManager::markAllUnlocked() {
  TRAINS[static_cast<std::size_t>(kAllUnlockedEntry)] = "1";
  writeTrains();
}

// Has to follow every edit of TRAINS: the list, its text form and the stored value agree only
// after this call, and an edit without it is lost at the next load.
void GameManager::writeTrains() {
  allTrainIDs = writeOwnershipList(TRAINS);
  engine().store().setString(keys::TRAINS, allTrainIDs);
}

// Spending passes a negative delta. There is no floor at zero, so the purchase methods compare
// totalCoins with the price before they call this.
void GameManager::addCoins(int delta) {
  totalCoins += delta;
  engine().store().setInt(keys::totalCoins, totalCoins);
}

void GameManager::addMedals(int delta) {
  TotalMedalsCollected += delta;
  engine().store().setInt(keys::MedalsCount, TotalMedalsCollected);
}

// --- coin spending ------------------------------------------------------------------

void GameManager::refuseForCoins() {
  pageBanner(&UpgradePageOperation::NEC);
  // The notice starts its way back at 3 s and needs 1 s for it, so the store group opens at 4 s,
  // just as the notice has left.
  invoke("StorePopp", 4);
}

void GameManager::RequestToBuyTrain(int buyCost, int trainID, GAME_STATE gState) {
  // A balance equal to the price is enough: with 500 coins a cost of 500 goes through and leaves
  // 0.
  if (totalCoins < buyCost) {
    refuseForCoins();
    return;
  }
  SoundManager::play(SoundManager::BUY);
  if (const Ref<UpgradePageOperation> page = UpgradePageOperation::instance) page->ResetData();
  addCoins(-buyCost);
  SetCurrentValueToDB(trainID, gState);
  // The flag is written once a report succeeds, so a report that failed is tried again at the next
  // purchase, while a rewarded one is not repeated.
  if (engine().store().getInt(keys::Acheivement3) != 1) reportSpendAchievement();
}

void GameManager::reportSpendAchievement() {
  Services& s = services(engine());
  const Ref<GameManager> self(this);
  s.gameServices().reportProgress(s.config().get(keys::achievementSpend5000Coins), 100, [self](bool ok) {
    // A manager gone by now (engine shutting down) earns nothing; the flag stays
    // unwritten so the bonus is not lost for good.
    if (!ok || !self) return;
    self->engine().store().setInt(keys::Acheivement3, 1);
    self->addCoins(kSpendAchievementBonus);
  });
}

void GameManager::UNLOCK_CHECK() {
  if (ownsEveryHovercraft(TRAINS)) {
    markAllUnlocked();
    return;
  }
  if (totalCoins > kUnlockAllPrice - 1) {
    // Fills the whole list, the all-unlocked marker included, so update() hides the hovercraft
    // offers from then on. A balance of 80000 ends at 5000.
    TRAINS.assign(kOwnershipEntries, "1");
    writeTrains();
    addCoins(-kUnlockAllPrice);
    pageBanner(&UpgradePageOperation::AHU);
  } else {
    refuseForCoins();
  }
}

void GameManager::UNLOCK_LEVELSCHECK() {
  SettingsStore& store = engine().store();
  // With every mission open already there is nothing to buy.
  if (allMissionsOpen(store.getInt(keys::UnloackedLevelsCount))) {
    if (UnlockAllLevels_BTN) UnlockAllLevels_BTN->setActive(false);
    return;
  }
  if (totalCoins < kUnlockAllPrice) {
    refuseForCoins();
    return;
  }
  store.setInt(keys::UNLOCKALL_LEVELS, 0);
  // The new count must be stored before SetLockForImages(), which reads it back from the store to
  // set the overlays on the level buttons.
  store.setInt(keys::UnloackedLevelsCount, kMissionCount);
  SetLockForImages();
  addCoins(-kUnlockAllPrice);
  if (UnlockAllLevels_BTN) UnlockAllLevels_BTN->setActive(false);
}

void GameManager::SetLockForImages() {
  showLockOverlays(LevelButton, engine().store().getInt(keys::UnloackedLevelsCount));
}

void GameManager::Unlock_All_Hovercrafts() {
  // Asks for the full price in hand but takes no coins, and writes just the count; TRAINS stays as
  // it is, unlike in UNLOCK_CHECK().
  if (totalCoins > kUnlockAllPrice - 1) engine().store().setInt(keys::UnlockedTrainCount, 8);
}

void GameManager::Unlock_All_Levels() {
  SettingsStore& store = engine().store();
  // Again a balance test without a charge. Nothing is written once all missions are open.
  if (totalCoins > kUnlockAllPrice - 1 && !allMissionsOpen(store.getInt(keys::UnloackedLevelsCount)))
    store.setInt(keys::UnloackedLevelsCount, kMissionCount);
}

}  // namespace hover::game
