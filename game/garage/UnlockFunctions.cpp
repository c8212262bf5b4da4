/*
 * Sells two offers for coins, all hovercraft and all missions, and sometimes advertises them in
 * the menu. start() schedules the advertising in steps that depend on each other: find the
 * pop-ups, draw a number, then show what the number selects. A purchase checks the coins, records
 * the unlock, takes the price and shows a notice, while update() hides the button of an offer that
 * is already fulfilled.
 */
#include "game/garage/UnlockFunctions.hpp"

#include "engine/scene/SceneManager.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/garage/GarageShared.hpp"
#include "game/garage/UpgradePageOperation.hpp"
#include "game/rewards/CoinsChest.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Missions.hpp"
#include "game/state/LockOverlays.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void UnlockFunctions::start() {
  if (engine().system<SceneManager>().activeSceneName() == scenes::Menu) {
    // The delays set the order: pop-ups found at 0.5 s, number drawn at 0.8 s, both used at 4 s.
    invoke("SET_TAG", 0.5f);
    invoke("RANDOM_GENE", 0.8f);
    if (engine().store().getInt(keys::MenuSet) == 1) invoke("POPO", 4);
  }
  instance = this;
}

void UnlockFunctions::onDestroy() {
  // Leaves the reference alone if another object has taken it over.
  if (instance.get() == this) instance.reset();
}

// A count of 8 or more opens every mission (the share reward writes 11).
bool UnlockFunctions::allMissionsOpen() const {
  return engine().store().getInt(keys::UnloackedLevelsCount) >= kAllMissionsCount;
}

// Checked every frame, so the buttons also go when something else, such as the share reward, did
// the unlocking.
void UnlockFunctions::update() {
  if (allMissionsOpen()) setActive(UnlockAllLevels_BTN, false);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (manager && ownsEntry(manager->TRAINS, kAllUnlockedEntry)) setActive(UnlockAllHover_BTN, false);
}

// --- the offer pop-up ----------------------------------------------------------------

void UnlockFunctions::SET_TAG() {
  UnlockAllHoverCraft_POPUP = gameObject().world().findByTag("hoverunlockp");
  UnlcokAllLEVEL_POPUP = gameObject().world().findByTag("levelunlockp");
}

void UnlockFunctions::RANDOM_GENE() { RandomNumberforAdd = engine().random().rangeInclusive(1, 10); }

void UnlockFunctions::POPO() {
  // 4 and 8 show the mission offer, 5 and 10 the hovercraft offer, and the other six numbers show
  // nothing.
  if (RandomNumberforAdd % 4 == 0) offer(UnlcokAllLEVEL_POPUP);
  if (RandomNumberforAdd % 5 == 0) offer(UnlockAllHoverCraft_POPUP);
}

// The chest's helicopters make way even when the pop-up was not found.
void UnlockFunctions::offer(const Ref<GameObject>& popUp) {
  if (popUp) tween::scaleTo(*popUp, Vec3(1), {.time = 1, .ease = Ease::Spring});
  if (const Ref<CoinsChest> chest = CoinsChest::instance) setActive(chest->Helicopter_Group, false);
}

// --- unlocking -------------------------------------------------------------------------

void UnlockFunctions::showNotice(Ref<GameObject> UnlockFunctions::*own, Ref<GameObject> UpgradePageOperation::*onPage) {
  const Ref<UpgradePageOperation> page = UpgradePageOperation::instance;
  // The member pointers let one function pick any notice, from the upgrade page if there is one
  // and otherwise from this object.
  banner(page ? (*page).*onPage : this->*own);
}

// A refusal shows the notice and nothing follows it: the delayed call the
// refusal names has no operation here.
void UnlockFunctions::UNLOCK_CHECK() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  // A player who already owns each hovercraft is marked as complete without paying.
  if (ownsEveryHovercraft(manager->TRAINS)) {
    manager->markAllUnlocked();
    return;
  }
  // A total equal to the price is enough.
  if (manager->totalCoins < kOfferPrice) {
    showNotice(&UnlockFunctions::NEC, &UpgradePageOperation::NEC);
    return;
  }
  // Replaces the whole list, whatever its length was before.
  manager->TRAINS.assign(kOwnershipEntries, "1");
  manager->writeTrains();
  manager->addCoins(-kOfferPrice);
  engine().store().setInt(keys::UNLOCK_CHECK, 1);
  setActive(UnlockAllHover_BTN, false);
  showNotice(&UnlockFunctions::AHU, &UpgradePageOperation::AHU);
}

void UnlockFunctions::UNLOCK_LEVELSCHECK() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager || allMissionsOpen()) return;
  if (manager->totalCoins < kOfferPrice) {
    showNotice(&UnlockFunctions::NEC, &UpgradePageOperation::NEC);
    return;
  }
  SettingsStore& store = engine().store();
  store.setInt(keys::UNLOCKALL_LEVELS, 0);
  // Stored before SetLockForImages(), which reads the count back to draw the locks.
  store.setInt(keys::UnloackedLevelsCount, kAllMissionsCount);
  SetLockForImages();
  manager->addCoins(-kOfferPrice);
  setActive(UnlockAllLevels_BTN, false);
  showNotice(&UnlockFunctions::ALU, &UpgradePageOperation::ALU);
}

void UnlockFunctions::SetLockForImages() {
  showLockOverlays(LevelButton, engine().store().getInt(keys::UnloackedLevelsCount));
}

}  // namespace hover::game
