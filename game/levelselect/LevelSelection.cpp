/*
 * Runs the level-selection screen around one stored number, the count of unlocked missions: it
 * decides which lock overlays show, which mission buttons respond and whether the unlock-all
 * button stays. Coin and medal totals live in the game manager and are copied into the texts each
 * frame. Medals picked for conversion are held in SelectedMedal_Counts, outside that total, so
 * closing the pop-ups or destroying the screen hands them back, while MedalConvert turns them into
 * coins. The scene to load is put in GlobalVariables before a scene change starts.
 */
#include "game/levelselect/LevelSelection.hpp"

#include "engine/scene/SceneManager.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/MedalConverter.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/rewards/RewardedVideo.hpp"
#include "game/state/Banner.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/LockOverlays.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
constexpr int kUnlockAllPrice = 75000;
constexpr float kRefusalToStore = 4;
constexpr float kBackDelay = 1.5f;
constexpr float kBackPunchScale = 0.5f;
constexpr float kBackPunchTime = 0.7f;

void setText(const Ref<Text>& widget, const std::string& text) {
  if (widget) widget->text = text;
}
}  // namespace

int LevelSelection::unlockedCount() const {
  return engine().store().getInt(GlobalVariables::sTotalUnlockedLevels);
}

GameManager* LevelSelection::manager() const { return GameManager::Instance(engine()).get(); }

void LevelSelection::awake() {
  SettingsStore& store = engine().store();
  // A first run has no count yet; 1 opens the first mission, and a count already stored is left
  // alone.
  if (!store.hasKey(GlobalVariables::sTotalUnlockedLevels)) store.setInt(GlobalVariables::sTotalUnlockedLevels, 1);
}

void LevelSelection::start() {
  instance = this;
  SetLockForImages();
  // Taken once here, before medals are selected, so the cap does not shrink as PLUS_Medals lowers
  // the live total.
  if (GameManager* gm = manager()) TempTotalCollectedMedals = gm->TotalMedalsCollected;
}

void LevelSelection::update() {
  if (GameManager* gm = manager()) {
    // Also catches the converter buttons: selecting medals lowers the total, and the next frame
    // stores the lower figure.
    if (gm->TotalMedalsCollected != tempTotalMedals) {
      tempTotalMedals = gm->TotalMedalsCollected;
      setText(Total_Medal, std::to_string(tempTotalMedals));
      engine().store().setInt(keys::MedalsCount, tempTotalMedals);
    }
    setText(TotalCoins, std::to_string(gm->totalCoins));
    setText(TotalMedals, std::to_string(gm->TotalMedalsCollected));
  }
  // Checked every frame, so a purchase hides the button without Unlock_All_Levels having to do it.
  if (allMissionsOpen(unlockedCount())) setShown(UnlockAllLevels_BTN, false);
}

void LevelSelection::onDestroy() { returnSelection(); }

void LevelSelection::SetLockForImages() { showLockOverlays(LevelButton, unlockedCount()); }

// --- leaving --------------------------------------------------------------------

void LevelSelection::OnLevelClick(int level) {
  SoundManager::play(SoundManager::NEC);
  // Missions count from 1: with 3 unlocked, level 3 starts and level 4 stops here, after the click
  // sound.
  if (unlockedCount() < level) return;
  GlobalVariables::sSceneToBeLoaded = missionScene(level);
  GlobalVariables::iCurrentLevel = level;
  engine().system<SceneManager>().loadScene(scenes::Loading2_LS);
}

void LevelSelection::OnBackClick() {
  SoundManager::play(SoundManager::NEC);
  if (LS_BckBtn)
    tween::scaleTo(*LS_BckBtn, Vec3(kBackPunchScale), {.time = kBackPunchTime, .ease = Ease::Punch});
  // The 1.5 s wait outlasts the 0.7 s punch, so the button finishes its animation before the scene
  // changes. LUS is called by name, so the string must follow a rename.
  invoke("LUS", kBackDelay);
}

void LevelSelection::LUS() {
  GlobalVariables::sSceneToBeLoaded = std::string(scenes::Upgrade);
  engine().system<SceneManager>().loadScene(scenes::Upgrade);
}

// --- unlocking every mission -------------------------------------------------------

void LevelSelection::banner(const Ref<GameObject>& object) {
  if (object) runBannerAnimation(*object);
}

void LevelSelection::showNotice(const char* text) {
  if (!NEC) return;
  if (const auto widget = NEC->getComponent<Text>()) widget->text = text;
  banner(NEC);
}

void LevelSelection::Unlock_All_Levels() {
  SoundManager::play(SoundManager::NEC);
  // With every mission open already there is nothing to buy.
  if (allMissionsOpen(unlockedCount())) return;
  GameManager* gm = manager();
  // A missing game manager is treated like too few coins. Exactly 75000 coins is enough and leaves
  // 0.
  if (!gm || gm->totalCoins < kUnlockAllPrice) {
    showNotice("Not Enough Coins!");
    invoke("StorePopp", kRefusalToStore);
    return;
  }
  SettingsStore& store = engine().store();
  store.setInt(keys::UNLOCKALL_LEVELS, 0);
  store.setInt(GlobalVariables::sTotalUnlockedLevels, kMissionCount);
  // Reads the count back from the store, so it has to follow the write of kMissionCount.
  SetLockForImages();
  gm->addCoins(-kUnlockAllPrice);
  showNotice("ALL LEVELS UNLOCKED !");
}

void LevelSelection::StorePopp() { setShown(StoreGroup, true); }

// --- coins pop-up and medal converter ----------------------------------------------

void LevelSelection::OnClickComplete(const std::string& click) {
  // Strings must match exactly; one that fits no branch does nothing, not even a sound.
  if (click == "StorePopp") {
    SoundManager::play(SoundManager::NEC);
    returnSelection();
    setShown(StoreGroup, true);
  } else if (click == "ConvertMedals") {
    SoundManager::play(SoundManager::NEC);
    if (GameManager* gm = manager()) setText(Total_Medal, std::to_string(gm->TotalMedalsCollected));
    setShown(ConvertGroup, true);
    setShown(StoreGroup, false);
  } else if (click == "CloseConvert") {
    SoundManager::play(SoundManager::NEC);
    returnSelection();
    setShown(ConvertGroup, false);
    setShown(StoreGroup, true);
  } else if (click == "CloseStore") {
    SoundManager::play(SoundManager::NEC);
    returnSelection();
    setShown(StoreGroup, false);
  } else if (click == "WatchVideo") {
    SoundManager::play(SoundManager::NEC);
    watchVideo();
  }
}

void LevelSelection::watchVideo() {
  // The coins are added inside the callback, not at the click.
  offerRewardedVideo(engine(), [this] {
    if (!Coins500Text) return;
    banner(Coins500Text);
    if (GameManager* gm = manager()) gm->addCoins(kVideoRewardCoins);
  });
}

void LevelSelection::showMedals() {
  setText(Selected_MedalsTEXT, std::to_string(SelectedMedal_Counts));
  if (GameManager* gm = manager()) setText(Total_Medal, std::to_string(gm->TotalMedalsCollected));
}

// Selected medals leave the total at once; the per-frame bookkeeping stores it.
void LevelSelection::PLUS_Medals() {
  GameManager* gm = manager();
  if (!gm) return;
  converter::plus(SelectedMedal_Counts, TempTotalCollectedMedals, gm->TotalMedalsCollected);
  showMedals();
}

void LevelSelection::MINUS_Medals() {
  GameManager* gm = manager();
  if (!gm) return;
  converter::minus(SelectedMedal_Counts, gm->TotalMedalsCollected);
  showMedals();
}

void LevelSelection::MedalConvert() {
  GameManager* gm = manager();
  // The total already excludes the selected medals. Storing it here covers a screen destroyed
  // before its next update.
  if (gm) engine().store().setInt(keys::MedalsCount, gm->TotalMedalsCollected);
  CoinsAdded = converter::convert(SelectedMedal_Counts);
  // Written at once, so the coins are kept whichever screen comes next.
  if (gm) gm->addCoins(CoinsAdded);
  setText(Added_Medals, std::to_string(CoinsAdded) + " Coins Added");
  if (Added_Medals) runBannerAnimation(Added_Medals->gameObject());
  setShown(ConvertGroup, false);
  // Reset rather than returnSelection: these medals have become coins and must not also return to
  // the total.
  Reset();
}

void LevelSelection::Reset() {
  SelectedMedal_Counts = 0;
  setText(Selected_MedalsTEXT, "0");
}

// Reset comes last, after the count has been read, and zeroes it so that closing a pop-up and then
// destroying the screen does not return the same medals twice.
void LevelSelection::returnSelection() {
  const int medals = converter::unconverted(SelectedMedal_Counts);
  GameManager* gm = manager();
  if (gm && medals > 0) gm->addMedals(medals);
  Reset();
}

}  // namespace hover::game
