/*
 * Opens the level screen with the first nine tabs shown as open, then reacts to button names.
 * ProcessLevel records the chosen level; a level button scales in the information panel, and when
 * that tween ends showInfoLines fills the lines for the recorded level. Next and back both go
 * through leave, which raises the loading overlay and has the legacy manager change the scene.
 */
#include "game/levelselect/LevelSelectionScript.hpp"

#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/OverlayFade.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameManagerCurrent.hpp"

namespace hover::game {

namespace {
constexpr std::size_t kPanel = 1;
constexpr std::size_t kBackdrop = 2;
constexpr std::size_t kFade = 3;
constexpr std::size_t kOverlays[] = {5, 4};
// A count, so indices 0 to 8 are switched.
constexpr std::size_t kShownOpen = 9;
constexpr int kInfoButtons = 10;
constexpr float kFadeTime = 3;
constexpr float kPanelDelay = 0.5f;
constexpr float kPanelInSpeed = 4;
constexpr float kPanelOutSpeed = 20;
constexpr int kNextClick = 3;
constexpr int kBackClick = 0;

// An index past the end is skipped, so a list with fewer than nine entries is fine.
void setShownAt(const std::vector<Ref<GameObject>>& objects, std::size_t i, bool shown) {
  if (i < objects.size()) setShown(objects[i], shown);
}

// "level1" to "level10".
bool isInfoButton(const std::string& name) {
  for (int n = 1; n <= kInfoButtons; ++n)
    if (name == "level" + std::to_string(n)) return true;
  return false;
}
}  // namespace

GameObject* LevelSelectionScript::ui(std::size_t slot) const {
  return slot < levelSelectionUI.size() ? levelSelectionUI[slot].get() : nullptr;
}

void LevelSelectionScript::start() {
  SoundManager* sounds = SoundManager::instance.get();
  if (sounds && sounds->BgSound && sounds->BgSound->mute()) SoundManager::play(SoundManager::BG);
  fadeIn();
  for (std::size_t i = 0; i < kShownOpen; ++i) {
    setShownAt(levelTab, i, false);
    setShownAt(activeLevel, i, true);
  }
  if (sounds) sounds->CheckMusicStatus();
  // TotalCoins on the legacy manager is the store key, not the amount.
  if (GameManagerCurrent* legacy = GameManagerCurrent::instance.get())
    if (coin_text) coin_text->text = std::to_string(engine().store().getInt(legacy->TotalCoins));
}

void LevelSelectionScript::fadeIn() { fadeOutBlackOverlay(*this, ui(kFade), kFadeTime); }

// Has to run before the panel's tween ends, because showInfoLines reads levelIndexNo at that
// moment.
void LevelSelectionScript::ProcessLevel(int level) {
  GameEnums::currentLevel = level;
  levelIndexNo = level;
}

void LevelSelectionScript::buttoClick(const std::string& btnName) {
  if (isInfoButton(btnName)) {
    setShown(Ref<GameObject>(ui(kBackdrop)), true);
    // The lines wait for the panel: 0.5 s of delay, then the scaling, then showInfoLines, called
    // by name.
    if (GameObject* panel = ui(kPanel))
      tween::scaleTo(*panel, Vec3(1), {.speed = kPanelInSpeed, .delay = kPanelDelay, .ease = Ease::Linear,
                                       .onComplete = {*this, "showInfoLines"}});
    SoundManager::play(SoundManager::NEC);
  } else if (btnName == "infoTextCloseBtn") {
    SoundManager::play(SoundManager::NEC);
    if (GameObject* panel = ui(kPanel))
      tween::scaleTo(*panel, Vec3(0), {.speed = kPanelOutSpeed, .delay = kPanelDelay, .ease = Ease::Linear});
    // Backdrop and lines go at once, while the panel starts shrinking 0.5 s later.
    setShown(Ref<GameObject>(ui(kBackdrop)), false);
    for (const Ref<GameObject>& line : levelInfoText) setShown(line, false);
  } else if (btnName == "nextBtn") {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->muteSoundNew(SoundManager::BG);
    leave(kNextClick, "Loading");
  } else if (btnName == "BackBtn") {
    leave(kBackClick, "Upgrade");
  }
}

void LevelSelectionScript::showInfoLines() {
  // levelIndexNo is set without a range check, so it is tested here; with 9 entries in levelNo,
  // index 9 is reported instead of read.
  if (levelIndexNo < 0 || levelIndexNo >= static_cast<int>(levelNo.size())) {
    engine().reportError("LevelSelectionScript.showInfoLines",
                         "level " + std::to_string(levelIndexNo) + " has no information lines (levelNo holds " +
                             std::to_string(levelNo.size()) + ")");
    return;
  }
  const Levels& level = levelNo[static_cast<std::size_t>(levelIndexNo)];
  // Stops at the shorter list: three widgets and two strings fill two lines.
  for (std::size_t i = 0; i < levelInfoText.size() && i < level.levelInfoText.size(); ++i) {
    const Ref<GameObject>& line = levelInfoText[i];
    if (!line) continue;
    line->setActive(true);
    if (const auto text = line->getComponent<Text>()) text->text = level.levelInfoText[i];
  }
  SoundManager::play(SoundManager::INGAMEPOPUP);
}

// Both ways out show the loading overlay and change scene through the legacy manager.
void LevelSelectionScript::leave(int buttonClick, const char* scene) {
  for (std::size_t slot : kOverlays) setShown(Ref<GameObject>(ui(slot)), true);
  // Set before the scene change starts, so code running during it finds 3 for next or 0 for back.
  GameManagerCurrent::buttonClick = buttonClick;
  SoundManager::play(SoundManager::NEC);
  if (GameManagerCurrent* legacy = GameManagerCurrent::instance.get())
    legacy->startRoutine(legacy->changeScene(scene));
}

}  // namespace hover::game
