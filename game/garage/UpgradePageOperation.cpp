/*
 * Runs the garage's upgrade page: browsing, buying, unlocking by video and converting medals. The
 * handlers move the selected index, which is kept in both GlobalVariables and GameEnums, and the
 * visible panels and buttons are derived from it and from the game manager's ownership list.
 * Delayed steps are scheduled by method name through invoke and use the selection as it stands
 * when they run. Medals picked in the converter leave the manager's total before they are
 * converted, so the paths that close a pop-up or leave the page hand them back first. update()
 * carries changed totals to the texts and to the settings store.
 */
#include "game/garage/UpgradePageOperation.hpp"

#include <array>
#include <map>

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/MedalConverter.hpp"
#include "game/frontend/PressPunch.hpp"
#include "game/garage/BrowseSteps.hpp"
#include "game/garage/GarageShared.hpp"
#include "game/rewards/RewardedVideo.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
// Videos still needed per index on a first visit.
constexpr std::array<int, UpgradePageOperation::kHovercraftCount> kInitialVideoCounts = {0, 3, 5, 6, 8, 10, 12, 14, 15};
// The grid's groups slide to local height 2^-20, in effect 0.
constexpr float kGroupRestY = 9.536743e-7f;

// Does nothing for a null parent or a child index out of range, so a caller may name a child that
// this scene's hierarchy does not have.
void showChild(const Ref<GameObject>& parent, int child, bool on) {
  if (!parent || child < 0 || child >= static_cast<int>(parent->transform().childCount())) return;
  parent->transform().child(static_cast<std::size_t>(child))->gameObject().setActive(on);
}

// An index outside the list yields a shared empty Ref. It is static because the function returns a
// reference, which has to stay valid after the call.
const Ref<GameObject>& entry(const std::vector<Ref<GameObject>>& list, int index) {
  static const Ref<GameObject> none;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}
}  // namespace

// Buttons count from 1 and the table from 0: n = 3 reads states[2], which is DoubleClick_Count3.
// The member pointers let loops run over nine separate fields. at() throws for an n outside 1 to
// 9, so input from the scene must be checked first, as HoverBtn_Clicked does.
int& UpgradePageOperation::clickState(int n) {
  static constexpr std::array<int UpgradePageOperation::*, kHovercraftCount> states = {
      &UpgradePageOperation::DoubleClick_Count1, &UpgradePageOperation::DoubleClick_Count2,
      &UpgradePageOperation::DoubleClick_Count3, &UpgradePageOperation::DoubleClick_Count4,
      &UpgradePageOperation::DoubleClick_Count5, &UpgradePageOperation::DoubleClick_Count6,
      &UpgradePageOperation::DoubleClick_Count7, &UpgradePageOperation::DoubleClick_Count8,
      &UpgradePageOperation::DoubleClick_Count9};
  return this->*states.at(static_cast<std::size_t>(n - 1));
}

// Without a game manager nothing counts as owned, so the page then offers Buy instead of Play.
bool UpgradePageOperation::owns(int index) const {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  return manager && ownsEntry(manager->TRAINS, index);
}

// --- page start and every frame ------------------------------------------------

void UpgradePageOperation::onEnable() { refreshVideoBox(); }

void UpgradePageOperation::start() {
  services(engine()).ads().loadBanner(BannerPosition::Top);
  GlobalVariables::i_CurrentTrainSelected = 0;
  Delay1();
  // Index 0 has just been selected. It has no video box and nothing before it, so the box and the
  // previous arrow start hidden.
  setActive(videoCountOBJ, false);
  setActive(Prev_Btn, false);
  showChild(DETAILS, 0, true);
  instance = this;
  if (const Ref<GameManager> manager = GameManager::Instance(engine()))
    TempTotalCollectedMedals = manager->TotalMedalsCollected;
  SettingsStore& store = engine().store();
  // The absence of "RateDone" marks a first visit. PageCount is set to 0 only together with it, so
  // later visits keep their count.
  if (!store.hasKey(keys::RateDone)) {
    store.setInt(keys::RateDone, 0);
    store.setInt(keys::PageCount, 0);
  }
  writeMissingVideoCounters();
}

// Each counter on its own key's absence: "RateDone" may have been written by
// the selection screen first, and counters left absent read 0, which would
// unlock any hovercraft with one video.
void UpgradePageOperation::writeMissingVideoCounters() {
  SettingsStore& store = engine().store();
  // Only absent counters are written, which keeps earlier progress: index 4 starts at 8, but a
  // stored 5 stays 5.
  for (int i = 0; i < kHovercraftCount; ++i) {
    const std::string key = GameEnums::videoCountKey(i);
    if (!store.hasKey(key)) store.setInt(key, kInitialVideoCounts[static_cast<std::size_t>(i)]);
  }
}

void UpgradePageOperation::update() {
  // Indices start at 0, so 2 is the third hovercraft. The report goes out only while onlyonce is
  // false.
  if (!onlyonce && owns(2)) reportThirdHovercraft();
  mirrorTotals();
  // Repeated each frame so that ownership gained outside the Buy handler, such as by the last
  // rewarded video, swaps Buy for Play without a call from there.
  showBuyOrPlay(owns(GlobalVariables::i_CurrentTrainSelected));
  const Ref<GameManager> manager = GameManager::Instance(engine());
  // BackBtn switches this button on without asking who owns what. Hiding it here every frame keeps
  // it away once the all-unlocked entry is owned.
  if (manager && ownsEntry(manager->TRAINS, kAllUnlockedEntry)) setActive(UnlockAllHover_BTN, false);
}

// Sent every frame until one report answers success (answers come frames later).
void UpgradePageOperation::reportThirdHovercraft() {
  Services& s = services(engine());
  // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
  // before touching any member.
  const Ref<UpgradePageOperation> self(this);
  s.gameServices().reportProgress(s.config().get(keys::achievementUnlock3rdHovercraft), 100, [self](bool ok) {
    if (!ok || !self) return;
    // The stored flag and onlyonce change only on success, so a failed report leaves both alone
    // and is sent again.
    self->engine().store().setInt(keys::Acheivement1, 1);
    self->onlyonce = true;
  });
}

// Compares each total with the last one shown, so the store is written only on a change and not
// every frame. With the default of 0 in tempTotalCoins, a total of 0 counts as unchanged and
// neither text nor store is touched.
void UpgradePageOperation::mirrorTotals() {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (manager && manager->totalCoins != tempTotalCoins) {
    tempTotalCoins = manager->totalCoins;
    setText(_totalCoins, std::to_string(tempTotalCoins));
    engine().store().setInt(keys::totalCoins, tempTotalCoins);
  }
  if (manager && manager->TotalMedalsCollected != tempTotalMedals) {
    tempTotalMedals = manager->TotalMedalsCollected;
    setText(Total_Medal, std::to_string(tempTotalMedals));
    engine().store().setInt(keys::MedalsCount, tempTotalMedals);
  }
  if (manager) setText(Total_Medal_Upgrade, std::to_string(manager->TotalMedalsCollected));
}

// Medals selected and not converted go back when the page goes.
void UpgradePageOperation::onDestroy() {
  returnUnconvertedMedals();
  // Clears the shared reference only while it still points here. If another page has registered
  // itself in start() meanwhile, its registration survives this one's destruction.
  if (instance.get() == this) instance.reset();
}

// --- views ------------------------------------------------------------------------

void UpgradePageOperation::Delay1() {
  // Brings up the show view. start() calls it directly, and select() schedules it after half a
  // second when browsing. The three counts are read now, so after two quick presses the panels of
  // the later selection appear.
  SettingsStore& store = engine().store();
  // Moves the stored value from 1 to 2 only. Any other value, including an absent key, is left as
  // it is.
  if (store.getInt(keys::d3Text) == 1) store.setInt(keys::d3Text, 2);
  setActive({Hangar, BlackFadeImg, DETAILS, NAME, entry(MAINCAM_TARGET, DragCount), entry(HoverDetails, DetailCount),
             entry(Name_PLates, NameCount), Stage},
            true);
}

// Goes from the show view back to the grid. The selection itself is kept, so Buy or Play still
// matches the hovercraft last viewed.
void UpgradePageOperation::BackBtn() {
  SoundManager::play(SoundManager::NEC);
  setActive(UnlockAllHover_BTN, true);
  for (const Ref<GameObject>& button : {Play_Btn, BuyBtn})
    if (button)
      if (const Ref<Image> image = button->getComponent<Image>()) image->setEnabled(true);
  setActive({Group1, Group2, Group3}, true);
  showBuyOrPlay(owns(GlobalVariables::i_CurrentTrainSelected));
  setActive(TOTAL_COINS_MENU, true);
  setActive(TOTAl_COINS_SHOW, false);
  setActive(BackBtn_Menu, true);
  setActive(BackBtn_SHOW, false);
  setActive({Hangar, HoverCraftMain, BlackFadeImg, Stage}, false);
  for (const Ref<GameObject>& group : {Group1, Group2, Group3})
    if (group) tween::moveLocalY(*group, kGroupRestY, {.time = 0.5f});
  // The counts still hold the selected index, so these are the same entries that Delay1 switched
  // on.
  setActive({DETAILS, NAME, entry(MAINCAM_TARGET, DragCount), entry(HoverDetails, DetailCount),
             entry(Name_PLates, NameCount)},
            false);
  // Browsing leaves a click state at 2. Were it kept, pressing that button in the grid would make
  // select() schedule Delay1 and jump back to the show view.
  for (int n = 1; n <= kHovercraftCount; ++n) clickState(n) = 0;
}

// Not a step of the page's own table: the grid view's way to the selection page.
void UpgradePageOperation::OpenSelectionPage() {
  SoundManager::play(SoundManager::NEC);
  if (!SelectionPage) return;
  // The page is only deactivated below, not destroyed, so the return of medals in onDestroy cannot
  // be relied on here.
  returnUnconvertedMedals();
  SelectionPage->setActive(true);
  gameObject().setActive(false);
}

// --- selecting and browsing -------------------------------------------------------

void UpgradePageOperation::HoverBtn_Clicked(int BtnCount) {
  // The number comes from outside this class, and clickState would throw on a bad one, so it is
  // checked before anything changes.
  if (BtnCount < 1 || BtnCount > kHovercraftCount) return;
  SoundManager::play(SoundManager::NEC);
  select(BtnCount);
}

// Every change of hovercraft by button or arrow ends here. It takes the button number, one above
// the index: button 4 selects index 3.
void UpgradePageOperation::select(int button) {
  const int index = button - 1;
  // Both copies must change together. Buying, browsing and Play read the one in GlobalVariables,
  // while the video box and the video reward read the one in GameEnums.
  GlobalVariables::i_CurrentTrainSelected = index;
  GameEnums::i_CurrentTrainSelected = index;
  setActive(HoverCraftMain, true);
  DragCount = DetailCount = NameCount = index;
  // Has to follow the assignment to GameEnums above, because it reads the index from there.
  refreshVideoBox();
  if (button == 1) {
    setActive(Play_Btn, true);
    setActive(BuyBtn, false);
  } else {
    showBuyOrPlay(owns(index));
  }
  showArrows(index);
  // State 2 is set by the arrow handlers just before they call in, and it brings up the new panels
  // after the delay. State 1 instead clears the other eight, so at most one button holds a state.
  if (clickState(button) == 2) {
    invoke("Delay1", 0.5f);
  } else if (clickState(button) == 1) {
    for (int n = 1; n <= kHovercraftCount; ++n)
      if (n != button) clickState(n) = 0;
  }
}

void UpgradePageOperation::showArrows(int index) {
  const browse::Arrows arrows = browse::arrowsAt(index);
  setActive(Prev_Btn, arrows.prev);
  setActive(next_Btn, arrows.next);
}

void UpgradePageOperation::showBuyOrPlay(bool owned) {
  setActive(BuyBtn, !owned);
  setActive(Play_Btn, owned);
}

void UpgradePageOperation::refreshVideoBox() {
  const int index = GameEnums::i_CurrentTrainSelected;
  // Index 0 has no video offer, so its box stays hidden whatever the ownership list says.
  setActive(videoCountOBJ, index != 0 && !owns(index));
}

void UpgradePageOperation::Next_Right_Btn() {
  invoke("effectDelay", 0.5f);
  if (const std::optional<int> button = browse::nextButton(GlobalVariables::i_CurrentTrainSelected)) {
    // Must precede select(), which looks at this state to decide whether to schedule Delay1.
    clickState(*button) = 2;
    select(*button);
    // Runs after the same half second as Delay1, so the old panels go when the new ones come.
    invoke("DelayOFF", 0.5f);
  }
  // select() has already set the arrows if the selection moved. This call covers the case where
  // nextButton gives nothing and only the effect plays.
  showArrows(GlobalVariables::i_CurrentTrainSelected);
}

// Mirrors Next_Right_Btn. The delayed clean-up differs, because browsing backwards leaves another
// neighbour to hide.
void UpgradePageOperation::Prev_Left_Btn() {
  invoke("effectDelay", 0.5f);
  if (const std::optional<int> button = browse::prevButton(GlobalVariables::i_CurrentTrainSelected)) {
    clickState(*button) = 2;
    select(*button);
    invoke("PRE_DelayOFF", 0.5f);
  }
  showArrows(GlobalVariables::i_CurrentTrainSelected);
}

void UpgradePageOperation::effectDelay() {
  SoundManager::play(SoundManager::FIREWORK);
  if (Next_Particle_Effect)
    if (const Ref<ParticleSystem> effect = Next_Particle_Effect->getComponent<ParticleSystem>()) effect->play();
}

void UpgradePageOperation::DelayOFF() { settleBrowse(browse::leftBehindAfterNext); }
void UpgradePageOperation::PRE_DelayOFF() { settleBrowse(browse::leftBehindAfterPrev); }

// Reads the index when it runs: a second press inside the 0.5 s has moved it.
void UpgradePageOperation::settleBrowse(std::optional<int> (*leftBehind)(int)) {
  const int k = GlobalVariables::i_CurrentTrainSelected;
  if (const std::optional<int> child = leftBehind(k)) hideLeftBehind(*child);
  if (browse::refreshesPrice(k)) showPriceAndCount(k);
}

// The three parents order their children by the same index, so one number hides the plate, the
// panel and the model together.
void UpgradePageOperation::hideLeftBehind(int child) {
  for (const Ref<GameObject>& parent : {NAME, DETAILS, HoverCraftMain}) showChild(parent, child, false);
}

void UpgradePageOperation::showPriceAndCount(int index) {
  // A price list shorter than the index leaves the old price text, while the video count below is
  // still refreshed.
  if (index < static_cast<int>(TrainCost.size())) setText(Price_text, std::to_string(TrainCost[static_cast<std::size_t>(index)]));
  const int videos = engine().store().getInt(GameEnums::videoCountKey(index));
  setText(videoad_count_text, "Watch " + std::to_string(videos) + " Videos to Unlock!");
}

// --- buying and unlocking -----------------------------------------------------------

void UpgradePageOperation::Buy_HoverCraft() {
  SoundManager::play(SoundManager::NEC);
  const int index = GlobalVariables::i_CurrentTrainSelected;
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager || index < 0 || index >= static_cast<int>(TrainCost.size())) return;
  // The purchase is decided by the manager. Ownership is read again afterwards, and without it the
  // Buy button stays.
  manager->RequestToBuyTrain(TrainCost[static_cast<std::size_t>(index)], index, GAME_STATE::PLAYER_SELECTION);
  if (owns(index)) showBuyOrPlay(true);
}

void UpgradePageOperation::ResetData() {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (manager) setText(_totalCoins, std::to_string(manager->totalCoins));
  const int index = GlobalVariables::i_CurrentTrainSelected;
  const bool owned = owns(index);
  setActive(Play_Btn, owned);
  setActive(BuyBtn, index != 0 && !owned && index != 1);
}

void UpgradePageOperation::unlockByVideo() {
  offerRewardedVideo(engine(), [this] {
    const int index = GameEnums::i_CurrentTrainSelected;
    if (index < 0 || index >= kHovercraftCount) return;
    SettingsStore& store = engine().store();
    const std::string key = GameEnums::videoCountKey(index);
    // Index 1 starts at 3, so the rewards leave 2, 1 and 0, and the third one unlocks it. Testing
    // for 0 or less also covers a counter that had already run out.
    const int left = store.getInt(key) - 1;
    store.setInt(key, left);
    if (left <= 0)
      if (const Ref<GameManager> manager = GameManager::Instance(engine()))
        manager->SetCurrentValueToDB(index, GAME_STATE::PLAYER_SELECTION);
    // After the unlock the index counts as owned, so this hides the box.
    refreshVideoBox();
  });
}

void UpgradePageOperation::UnlockAllHoverCRafts() {
  SoundManager::play(SoundManager::NEC);
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->UNLOCK_CHECK();
}

// --- leaving ----------------------------------------------------------------------

void UpgradePageOperation::PlayBtn() { invoke("LLS", 1.5f); }

void UpgradePageOperation::LLS() {
  // The target is recorded in the shared variable before the load begins, as MSL does for the
  // menu.
  GlobalVariables::sSceneToBeLoaded = scenes::LevelSelection;
  engine().system<SceneManager>().loadScene(scenes::LevelSelection);
}

void UpgradePageOperation::MSL() {
  GlobalVariables::sSceneToBeLoaded = scenes::Menu;
  engine().system<SceneManager>().loadScene(scenes::Menu);
}

// --- pop-ups and press feedback ------------------------------------------------------

void UpgradePageOperation::OnClickAnim(const std::string& click) {
  // Gives only the sound and the punch of a press. The action belongs to OnClickComplete, and an
  // unknown name does nothing.
  if (click == "BKclick") {
    SoundManager::play(SoundManager::NEC);
    pressPunch(BackBtn_Menu, 0.6f);
  } else if (click == "BKshowclick") {
    SoundManager::play(SoundManager::NEC);
    pressPunch(BackBtn_SHOW, 0.6f);
  } else if (click == "playclick") {
    SoundManager::play(SoundManager::BUTTON);
    pressPunch(Play_Btn, 1.2f);
  }
}

void UpgradePageOperation::OnClickComplete(const std::string& click) {
  using Action = void (UpgradePageOperation::*)();
  // Holds the names that map to one whole method. The others are handled in the branches below,
  // and a name found in neither is ignored.
  static const std::map<std::string, Action, std::less<>> actions = {
      {"GET_REWARDAD", &UpgradePageOperation::unlockByVideo},
      {"StorePopp", &UpgradePageOperation::openStore},
      {"WatchVideo", &UpgradePageOperation::watchVideoForCoins},
  };
  if (auto it = actions.find(click); it != actions.end()) {
    (this->*(it->second))();
  } else if (click == "BTN_BACK") {
    SoundManager::play(SoundManager::NEC);
    invoke("MSL", 1.5f);
  } else if (click == "ConvertMedals") {
    if (const Ref<GameManager> manager = GameManager::Instance(engine()))
      setText(Total_Medal, std::to_string(manager->TotalMedalsCollected));
    SoundManager::play(SoundManager::NEC);
    setActive(ConvertGroup, true);
    setActive(StoreGroup, false);
  } else if (click == "CloseConvert") {
    SoundManager::play(SoundManager::NEC);
    // Hands the picked medals back before the group closes, so none stay picked out of sight.
    returnUnconvertedMedals();
    setActive(ConvertGroup, false);
    setActive(StoreGroup, true);
  } else if (click == "CloseStore") {
    SoundManager::play(SoundManager::NEC);
    returnUnconvertedMedals();
    setActive(StoreGroup, false);
  }
}

void UpgradePageOperation::openStore() {
  SoundManager::play(SoundManager::NEC);
  // Comes before the total is copied below, so that the copy counts the returned medals: with a
  // total of 7 and 3 still selected, it becomes 10.
  returnUnconvertedMedals();
  setText(Selected_MedalsTEXT, "0");
  setActive(StoreGroup, true);
  if (const Ref<GameManager> manager = GameManager::Instance(engine()))
    TempTotalCollectedMedals = manager->TotalMedalsCollected;
}

void UpgradePageOperation::watchVideoForCoins() {
  SoundManager::play(SoundManager::NEC);
  offerVideoForCoins(engine());
}

// Selected medals already left the total (and the mirror stored that); closing
// without converting gives them back, stored at once.
void UpgradePageOperation::returnUnconvertedMedals() {
  const int medals = converter::unconverted(SelectedMedal_Counts);
  setText(Selected_MedalsTEXT, "0");
  // Several exits call this, often with nothing selected. The manager is then left untouched.
  if (medals == 0) return;
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addMedals(medals);
}

void UpgradePageOperation::PLUS_Medals() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  // The live total is passed along with the selection, so picked medals leave it at once. The next
  // update() stores the lower figure.
  converter::plus(SelectedMedal_Counts, TempTotalCollectedMedals, manager->TotalMedalsCollected);
  setText(Selected_MedalsTEXT, std::to_string(SelectedMedal_Counts));
  setText(Total_Medal, std::to_string(manager->TotalMedalsCollected));
}

void UpgradePageOperation::MINUS_Medals() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  converter::minus(SelectedMedal_Counts, manager->TotalMedalsCollected);
  setText(Selected_MedalsTEXT, std::to_string(SelectedMedal_Counts));
  setText(Total_Medal, std::to_string(manager->TotalMedalsCollected));
}

void UpgradePageOperation::MedalConvert() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  // The total already lacks the selected medals, so storing it here settles that they are spent.
  engine().store().setInt(keys::MedalsCount, manager->TotalMedalsCollected);
  CoinsAdded = converter::convert(SelectedMedal_Counts);
  // Only the value in memory changes here. mirrorTotals notices it on the next update and writes
  // the text and the store.
  manager->totalCoins += CoinsAdded;
  setText(Added_Medals, std::to_string(CoinsAdded) + " Coins Added");
  banner(Added_Medals ? Ref<GameObject>(&Added_Medals->gameObject()) : Ref<GameObject>());
  setActive(ConvertGroup, false);
  setText(Selected_MedalsTEXT, "0");
}

}  // namespace hover::game
