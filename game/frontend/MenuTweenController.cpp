/*
 * Copies the game manager's coin and medal totals and the stored driving skill into the menu
 * header on every update, and opens and closes the store and converter pop-ups by click name.
 * Medals picked in the converter leave the manager's total and wait in SelectedMedal_Counts until
 * they are converted or handed back through returnUnconverted. Converted coins go into the
 * manager's field alone, and the next header refresh sees the change, shows it and saves it.
 */
#include "game/frontend/MenuTweenController.hpp"

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/MedalConverter.hpp"
#include "game/rewards/CoinsChest.hpp"
#include "game/rewards/RewardedVideo.hpp"
#include "game/state/Banner.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
void show(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}
void write(const Ref<Text>& widget, const std::string& text) {
  if (widget) widget->text = text;
}
}  // namespace

void MenuTweenController::start() { MoveTween(); }

void MenuTweenController::MoveTween() {
  SoundManager::play(SoundManager::Whoosh);
  // easetype is cast directly, so it must hold the number of an Ease enumerator. Both plates wait
  // 0.5 s and then scale for 0.5 s, so they settle one second after the call.
  const TweenOptions grow{.time = 0.5f, .delay = 0.5f, .ease = static_cast<Ease>(easetype)};
  if (Title) tween::scaleTo(*Title, Vec3(0.7f), grow);
  if (Year) tween::scaleTo(*Year, Vec3(0.7f), grow);
}

void MenuTweenController::update() {
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) refreshHeader(*manager);
  refreshSkill();
  // Repeated on every update, so the group is hidden again if something shows it while the loading
  // page is up.
  if (LoadingPage && LoadingPage->activeInHierarchy()) show(Helicopter_Group, false);
}

void MenuTweenController::refreshHeader(GameManager& manager) {
  // tempTotalCoins is the last total seen, which keeps the store from being written every frame:
  // going from 500 to 650 writes the label and the key once.
  if (manager.totalCoins != tempTotalCoins) {
    tempTotalCoins = manager.totalCoins;
    write(menu_TotalCoins, std::to_string(tempTotalCoins));
    engine().store().setInt(keys::totalCoins, tempTotalCoins);
  }
  write(menu_TotalMedals_text, std::to_string(manager.TotalMedalsCollected));
}

void MenuTweenController::refreshSkill() {
  const float skill = engine().store().getFloat(keys::DrivingSkills);
  // The label shows a percentage while the gauge takes the raw fraction: a stored 0.5 reads as 50
  // and fills the bar to 0.5.
  write(Driving_Skills, text::fromFloat(skill * 100) + " % ");
  if (!Skills_Bar) return;
  if (const Ref<Image> gauge = Skills_Bar->getComponent<Image>()) gauge->setFillAmount(skill);
}

// --- the coins pop-up ---------------------------------------------------------------

void MenuTweenController::OnClickComplete(std::string clickName) {
  if (clickName == "StorePopp") {
    openStore();
  } else if (clickName == "ConvertMedals") {
    openConverter();
  } else if (clickName == "CloseConvert") {
    // Closing the converter leads back to the store page, while CloseStore leaves the pop-up
    // altogether. Both hand the picked medals back first.
    returnUnconverted();
    show(ConvertGroup, false);
    show(StoreGroup, true);
    SoundManager::play(SoundManager::NEC);
  } else if (clickName == "CloseStore") {
    returnUnconverted();
    SoundManager::play(SoundManager::NEC);
    show(StoreGroup, false);
  } else if (clickName == "WatchVideo") {
    SoundManager::play(SoundManager::NEC);
    offerVideoForCoins(engine());
  }
}

void MenuTweenController::openStore() {
  if (CoinsChest::instance) show(CoinsChest::instance->Helicopter_Group, false);
  // Must come before the snapshot below. With 50 medals of which 20 are picked, the total stands
  // at 30, and only after the return does TempTotalCollectedMedals read 50.
  returnUnconverted();
  show(StoreGroup, true);
  SoundManager::play(SoundManager::NEC);
  if (const Ref<GameManager> manager = GameManager::Instance(engine()))
    TempTotalCollectedMedals = manager->TotalMedalsCollected;
}

void MenuTweenController::openConverter() {
  if (const Ref<GameManager> manager = GameManager::Instance(engine()))
    write(Total_Medal, std::to_string(manager->TotalMedalsCollected));
  SoundManager::play(SoundManager::NEC);
  show(ConvertGroup, true);
  show(StoreGroup, false);
}

// Selected medals have left the total already; unless converted they go back,
// in the field and in "MedalsCount", so closing a pop-up never loses them.
void MenuTweenController::returnUnconverted() {
  const int medals = converter::unconverted(SelectedMedal_Counts);
  // Drawn before the early return, so the label matches the count even when nothing goes back.
  showSelection();
  if (medals == 0) return;
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) manager->addMedals(medals);
}

// Covers leaving the menu with medals still picked: no close button runs then.
void MenuTweenController::onDestroy() { returnUnconverted(); }

// --- the converter --------------------------------------------------------------------

void MenuTweenController::PLUS_Medals() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  // Takes the snapshot made when the store opened as well as the live total, so the converter has
  // to be reached through openStore for the snapshot to be current.
  converter::plus(SelectedMedal_Counts, TempTotalCollectedMedals, manager->TotalMedalsCollected);
  showSelection();
  write(Total_Medal, std::to_string(manager->TotalMedalsCollected));
}

void MenuTweenController::MINUS_Medals() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  converter::minus(SelectedMedal_Counts, manager->TotalMedalsCollected);
  showSelection();
  write(Total_Medal, std::to_string(manager->TotalMedalsCollected));
}

void MenuTweenController::MedalConvert() {
  SoundManager::play(SoundManager::NEC);
  const Ref<GameManager> manager = GameManager::Instance(engine());
  if (!manager) return;
  // The total already lacks the picked medals, so with 50 held and 20 picked this stores 30, which
  // makes the spending last.
  engine().store().setInt(keys::MedalsCount, manager->TotalMedalsCollected);
  CoinsAdded = converter::convert(SelectedMedal_Counts);
  // The field only: the coin counter writes "totalCoins" next frame.
  manager->totalCoins += CoinsAdded;
  if (Added_Medals) {
    Added_Medals->text = std::to_string(CoinsAdded) + " Coins Added";
    runBannerAnimation(Added_Medals->gameObject());
  }
  // openConverter has hidden StoreGroup already, so after a conversion both pages are closed.
  show(ConvertGroup, false);
  showSelection();
}

void MenuTweenController::ShowLoadingPage() { show(LoadingPage, true); }

void MenuTweenController::showSelection() { write(Selected_MedalsTEXT, std::to_string(SelectedMedal_Counts)); }

}  // namespace hover::game
