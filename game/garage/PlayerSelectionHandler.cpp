/*
 * Runs the selection screen around one global index, the selected hovercraft. Enabling the screen
 * sets it to 0 and the arrows change it; both then refresh the buttons and labels through
 * ResetData() and send the camera to the matching stand. Clicks arrive by name in OnClick(), wait,
 * and are sorted out by perform(). Coins and ownership belong to the GameManager, whose total
 * update() copies to the label and the store, while flags in the store remember which prompts and
 * rewards are done.
 */
#include "game/garage/PlayerSelectionHandler.hpp"

#include <map>

#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "game/garage/GarageShared.hpp"
#include "game/garage/PlayerSelectionCamera.hpp"
#include "game/garage/SelectionPlayerScript.hpp"
#include "game/promo/ReadXML.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
constexpr float kClickDelay = 0.25f;
constexpr float kLockDelay = 0.1f;
constexpr const char* kDefaultRateText = "If you like our game, Please Rate Us! Thank You!";
}  // namespace

Ref<PlayerSelectionHandler> PlayerSelectionHandler::Instance(Engine& engine) {
  if (!_instance) _instance = engine.world().findObjectOfType<PlayerSelectionHandler>();
  return _instance;
}

// Without a manager nothing counts as owned, so the page shows the lock and no play button.
bool PlayerSelectionHandler::owns(int index) const {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  return manager && ownsEntry(manager->TRAINS, index);
}

// --- screen start and every frame -----------------------------------------------

void PlayerSelectionHandler::onEnable() {
  GlobalVariables::i_CurrentTrainSelected = 0;
  changeHovercraft();
}

void PlayerSelectionHandler::start() { visitSteps(); }

void PlayerSelectionHandler::onDestroy() {
  // The check keeps a screen being destroyed from clearing a reference that already points to
  // another one.
  if (_instance.get() == this) _instance.reset();
}

// Run at start and again after a share, which counts as another visit.
void PlayerSelectionHandler::visitSteps() {
  SettingsStore& store = engine().store();
  if (store.getInt(GlobalVariables::isSubscribed) == 1) setActive(youtubeBTN, false);
  // RateDone stands for all three keys: if it is missing, the share flag and the visit count start
  // again from 0 as well.
  if (!store.hasKey(keys::RateDone)) {
    store.setInt(keys::RateDone, 0);
    store.setInt(keys::ShareDone, 0);
    store.setInt(keys::PageCount, 0);
  }
  if (store.getInt(keys::ShareDone) == 1) setActive(OfferButton, false);
  const int visits = store.getInt(keys::PageCount) + 1;
  store.setInt(keys::PageCount, visits);
  // The prompt appears on visits 2, 4, 6 and so on, until rate() sets RateDone.
  if (visits % 2 == 0 && store.getInt(keys::RateDone) == 0) setActive(RateUsPopUp, true);
  setText(rateme_text, ReadXML::rateme_text.empty() ? std::string(kDefaultRateText) : ReadXML::rateme_text);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (manager && manager->downloadNow_texture && donwloadNowImageSprite) {
    // The old sprite's rectangle and pivot carry over, so only the picture changes.
    const UiSprite old = donwloadNowImageSprite->sprite;
    donwloadNowImageSprite->sprite = spriteFromTexture("downloadNow", manager->downloadNow_texture, old.rect, old.pivot);
  }
}

void PlayerSelectionHandler::update() {
  const Ref<GameManager> manager = GameManager::Instance(engine());
  // Comparing first limits the label change and the store write to frames where the total differs.
  // Coins added anywhere through the manager are picked up here.
  if (manager && manager->totalCoins != tempTotalCoins) {
    tempTotalCoins = manager->totalCoins;
    setText(_totalCoins, std::to_string(tempTotalCoins));
    engine().store().setInt(keys::totalCoins, tempTotalCoins);
  }
  if (GlobalVariables::isBackNavigation && engine().system<Input>().keyUp(Key::Back))
    startRoutine(sceneChange(0, std::string(scenes::Menu), std::string(scenes::Menu)));
}

// --- the page for the selected hovercraft ---------------------------------------------

void PlayerSelectionHandler::ResetData() {
  const int i = GlobalVariables::i_CurrentTrainSelected;
  if (const Ref<GameManager> manager = GameManager::Instance(engine()))
    setText(_totalCoins, std::to_string(manager->totalCoins));
  // The play button, the buy button and the delayed lock all follow from this flag, so it is set
  // before them.
  isPlayBtnEnable = owns(i);
  startRoutine(lockSequence());
  setActive(BTN_PLAY, isPlayBtnEnable);
  // Index 0 never gets a buy button. For an unowned index 2, buy is on while play and video are
  // off.
  setActive(BTN_BUY, i != 0 && !isPlayBtnEnable);
  const bool byVideo = i == 1 && !isPlayBtnEnable;
  setActive(VideoAdButton, byVideo);
  // An unowned index 1 is offered through the video button instead, so the buy button switched on
  // above goes off again.
  if (byVideo) setActive(BTN_BUY, false);
  // With no entry for this index the label keeps its previous text.
  if (i >= 0 && i < static_cast<int>(TrainCost.size()))
    setText(_trainCost, std::to_string(TrainCost[static_cast<std::size_t>(i)]));
  if (i >= 0 && i < static_cast<int>(ShipNames.size())) setText(_shipnames, ShipNames[static_cast<std::size_t>(i)]);
  const int stands = static_cast<int>(_selectionTrainScrs.size());
  setActive(BTN_LEFT_ARROW, i > 0);
  // With 5 stands the right arrow shows for indexes 0 to 3 and is hidden at 4.
  setActive(BTN_RIGHT_ARROW, i <= stands - 2);
}

Routine PlayerSelectionHandler::lockSequence() {
  setActive(TEX_LOCK, false);
  co_await seconds(kLockDelay);
  // The flag is read after the wait, not before. When steps follow each other quickly, an earlier
  // routine therefore still shows the lock state of the current selection.
  setActive(TEX_LOCK, !isPlayBtnEnable);
}

void PlayerSelectionHandler::changeHovercraft() {
  ResetData();
  invoke("SetCameraToCurrentlySelectedTrain", 0);
}

// Also puts the neighbours' camera points back, undoing drags made there.
void PlayerSelectionHandler::SetCameraToCurrentlySelectedTrain() {
  const int i = GlobalVariables::i_CurrentTrainSelected;
  const int stands = static_cast<int>(_selectionTrainScrs.size());
  if (i < 0 || i >= stands) return;
  const Ref<SelectionPlayerScript>& stand = _selectionTrainScrs[static_cast<std::size_t>(i)];
  if (_cameraScr && stand) _cameraScr->ChangeTrainCamera(stand->TrainFrontViewCameraPos, stand->TrainEngineTarget);
  // This count comes from a global and not from the stand list, so reset() checks every index
  // against the list too.
  const int last = GlobalVariables::iTotalTrainsAvalaiable - 1;
  auto reset = [&](int n) {
    if (n >= 0 && n < stands && _selectionTrainScrs[static_cast<std::size_t>(n)])
      _selectionTrainScrs[static_cast<std::size_t>(n)]->ResetToOriginalPos();
  };
  // A step moves the selection by one, so the stand just left is among these neighbours. The ends
  // have only one neighbour.
  if (i > 0 && i < last) {
    reset(i - 1);
    reset(i + 1);
  } else if (i == 0) {
    reset(1);
  } else if (i == last) {
    reset(i - 1);
  }
}

// --- clicks ---------------------------------------------------------------------------

Routine PlayerSelectionHandler::OnClick(std::string click) {
  co_await seconds(kClickDelay);
  perform(click);
}

void PlayerSelectionHandler::perform(const std::string& click) {
  using Action = void (PlayerSelectionHandler::*)();
  // Names with a method of their own are looked up here; the chain below handles those that need
  // an argument or a condition.
  static const std::map<std::string, Action, std::less<>> actions = {
      {"BTN_BUY", &PlayerSelectionHandler::buy},
      {"ShareFB", &PlayerSelectionHandler::share},
      {"RateUs", &PlayerSelectionHandler::rate},
  };
  const std::string menu(scenes::Menu);
  if (auto it = actions.find(click); it != actions.end()) {
    (this->*(it->second))();
  } else if (click == "BTN_LEFT_ARROW") {
    step(-1);
  } else if (click == "BTN_RIGHT_ARROW") {
    step(+1);
  } else if (click == "BTN_PLAY") {
    // The loading scene opens first, and the level selection is left in sSceneToBeLoaded as the
    // one to follow.
    startRoutine(sceneChange(0, std::string(scenes::Loading), std::string(scenes::LevelSelection)));
  } else if (click == "BTN_BACK" || click == "TEX_COINS_PLUS") {
    startRoutine(sceneChange(0, menu, menu));
  } else if (click == "BTN_FreeCoins" || click == "RewardClose") {
    setActive(RewardPopUp, click == "BTN_FreeCoins");
  } else if (click == "BTN_Offer") {
    if (engine().store().getInt(keys::ShareDone) == 0) setActive(SharePopUp, true);
  } else if (click == "CloseShare") {
    setActive(SharePopUp, false);
  } else if (click == "CloseRate") {
    setActive({RateUsPopUp, SharePopUp}, false);
  }
  // "BTN_FREE_CASH", "BTN_UNLOCK_FB" and unknown names do nothing.
}

// Never past the last stand nor below the first.
void PlayerSelectionHandler::step(int delta) {
  // A reference, so the steps below change the global selection itself.
  int& i = GlobalVariables::i_CurrentTrainSelected;
  const int stands = static_cast<int>(_selectionTrainScrs.size());
  if (delta < 0 && i >= 1) --i;
  if (delta > 0 && i < stands - 1) ++i;
  // Runs even when an end stopped the step, which just refreshes the same page.
  changeHovercraft();
}

void PlayerSelectionHandler::buy() {
  const int i = GlobalVariables::i_CurrentTrainSelected;
  const Ref<GameManager> manager = GameManager::Instance(engine());
  // The index has to have a price, as it picks the cost and is also passed on as the hovercraft to
  // buy.
  if (!manager || i < 0 || i >= static_cast<int>(TrainCost.size())) return;
  manager->RequestToBuyTrain(TrainCost[static_cast<std::size_t>(i)], i, GAME_STATE::PLAYER_SELECTION);
}

// Both strings are taken by value because the routine outlives the call that started it. The
// follow-up scene is stored before the wait, so it is in place when the load begins.
Routine PlayerSelectionHandler::sceneChange(float delay, std::string scene, std::string next) {
  GlobalVariables::sSceneToBeLoaded = std::move(next);
  co_await seconds(delay);
  engine().system<SceneManager>().loadScene(scene);
}

// --- rewards ----------------------------------------------------------------------------

// No share is sent anywhere; the reward is paid for the press.
void PlayerSelectionHandler::share() {
  // Has to come before visitSteps(), which reads this flag to hide the offer button.
  engine().store().setInt(keys::ShareDone, 1);
  setActive(SharePopUp, false);
  visitSteps();
  // The 11 written here is above the limit of 8 that UnlockFunctions tests, so it opens every
  // mission.
  engine().store().setInt(keys::UnloackedLevelsCount, kShareOpensMissions);
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addCoins(kShareReward);
}

void PlayerSelectionHandler::rate() {
  Services& s = services(engine());
  s.browser().open(s.config().get("storePage"));
  // Stops visitSteps() from asking again on later visits.
  engine().store().setInt(keys::RateDone, 1);
  setActive(RateUsPopUp, false);
  if (ReadXML::rateme_id == "0")
    if (const Ref<GameManager> manager = GameManager::Instance(engine()))
      manager->SetCurrentValueToDB(1, GAME_STATE::PLAYER_SELECTION);
}

void PlayerSelectionHandler::goToYouTubeChannel() {
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addCoins(kSubscribeReward);
  Services& s = services(engine());
  s.browser().open(s.config().get("videoChannel"));
  setActive(youtubeBTN, false);
  // visitSteps() reads this at the next start and keeps the button hidden.
  engine().store().setInt(GlobalVariables::isSubscribed, 1);
}

// Pays on every press: nothing limits it. Before the feed gave a link there is
// no page to open.
void PlayerSelectionHandler::GoToDownload() {
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addCoins(kDownloadReward);
  if (!ReadXML::downloadNow_gotolink.empty()) services(engine()).browser().open(ReadXML::downloadNow_gotolink);
}

}  // namespace hover::game
