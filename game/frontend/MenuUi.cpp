/*
 * Runs the title menu: start launches a timed intro, fades the overlay, slides the panels in and
 * draws the settings from the store. Each settings button writes one stored value and then redraws
 * from the store, so the sprites follow what was saved and not a separate copy. Scene objects are
 * reached by slot number in menuUI, and a missing one is skipped. The page animations depend on
 * awake having taken the pages' scales first.
 */
#include "game/frontend/MenuUi.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/OverlayFade.hpp"
#include "game/frontend/TitleMenuRules.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameManagerCurrent.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

namespace {
constexpr float kTitleDelay = 3;
constexpr float kOverlayFade = 3;
constexpr float kPageTime = 0.6f;

// Panels sliding in: which, to what local X, after how long (0.4 s, spring).
struct PanelSlide {
  std::size_t slot;
  float localX;
  float delay;
};
// The delays, not the row order, set the sequence: slot 13 moves first at 1.5 s, then 9, 8 and 7,
// the last coming to rest at 2.5 s.
constexpr PanelSlide kPanelSlides[] = {{8, -580, 1.9f}, {9, -600, 1.7f}, {7, -580, 2.1f}, {13, -580, 1.5f}};
constexpr float kPanelTime = 0.4f;

// In the order of the stored values: 0, 1, 2.
constexpr MenuUi::ChoiceButton kQualityButtons[] = {
    {&MenuUi::LowBtn, &MenuUi::low_ON, &MenuUi::low_OFF},
    {&MenuUi::MediumBtn, &MenuUi::medium_ON, &MenuUi::medium_OFF},
    {&MenuUi::HighBtn, &MenuUi::high_ON, &MenuUi::high_OFF},
};
// A row's position is the value its button stores (CheckArrow 0, CheckTilt 1, CheckSteer 2), so
// reordering rows would light the wrong button.
constexpr MenuUi::ChoiceButton kControlButtons[] = {
    {&MenuUi::ArrowBtn, &MenuUi::arrow_ON, &MenuUi::arrow_OFF},
    {&MenuUi::TiltBtn, &MenuUi::tilt_ON, &MenuUi::tilt_OFF},
    {&MenuUi::SteerBtn, &MenuUi::steer_ON, &MenuUi::steer_Off},
};

void setSprite(const Ref<GameObject>& button, const UiSprite& sprite) {
  if (!button) return;
  if (const Ref<Image> image = button->getComponent<Image>()) image->sprite = sprite;
}

Vec3 scaleOf(const GameObject* object) { return object ? object->transform().localScale() : Vec3(1); }

// The legacy manager's own key name wins while there is one. The reference may point into that
// manager, so use it at once and do not keep it.
const std::string& coinKey() {
  static const std::string fallback = "TotalCoins";
  const GameManagerCurrent* legacy = GameManagerCurrent::instance.get();
  return legacy ? legacy->TotalCoins : fallback;
}
}  // namespace

// Gives null both for a slot past the end of the list and for an empty entry, so callers need only
// one test.
GameObject* MenuUi::ui(std::size_t slot) const { return slot < menuUI.size() ? menuUI[slot].get() : nullptr; }

void MenuUi::show(std::size_t slot, bool shown) const {
  if (GameObject* object = ui(slot)) object->setActive(shown);
}

void MenuUi::awake() {
  audioSrc = gameObject().getComponent<AudioSource>();
  settingsPageScale_ = scaleOf(ui(kSettingsPage));
  creditsPageScale_ = scaleOf(ui(kCreditsPage));
  SoundManager::play(SoundManager::BG);
}

void MenuUi::start() {
  SoundManager::play(SoundManager::BG);
  startRoutine(introSounds());
  fadeOutBlackOverlay(*this, ui(kOverlay), kOverlayFade);
  slidePanels();
  if (GameObject* titleObject = ui(kTitle))
    tween::scaleTo(*titleObject, Vec3(1), {.time = 0.3f, .ease = Ease::Spring});
  settingsDefaults();
  invoke("showTitle", kTitleDelay);
}

Routine MenuUi::introSounds() {
  co_await seconds(1.5f);
  playClip(pipeAudio);
  co_await seconds(0.2f);
  playClip(gearSound);
  co_await seconds(1.5f);
  playClip(title);
  co_await seconds(1);
  show(kTapToContinue, true);
}

void MenuUi::playClip(const AudioClip& clip) {
  if (audioSrc) audioSrc->playOneShot(clip);
}

void MenuUi::slidePanels() const {
  for (const PanelSlide& slide : kPanelSlides)
    if (GameObject* panel = ui(slide.slot))
      tween::moveLocalX(*panel, slide.localX, {.time = kPanelTime, .delay = slide.delay, .ease = Ease::Spring});
}

// start reaches this by the string "showTitle", so a rename has to change that string too.
void MenuUi::showTitle() { show(kTitle, true); }

void MenuUi::settingsDefaults() {
  SettingsStore& store = engine().store();
  // The presence of FirstRun, not its value, decides: once it is there, the player's choices are
  // left alone. Drawing happens on either path.
  if (!store.hasKey(GameEnums::FirstRun)) {
    store.setInt(GameEnums::Quality, 1);
    store.setInt(GameEnums::Control, 0);
    store.setInt(GameEnums::TotalLevelUnlocked, 0);
    store.setInt(GameEnums::LevelSelected, 1);
    store.setInt(GameEnums::Music, 1);
    store.setInt(GameEnums::FirstRun, 1);
  }
  drawMusic();
  drawQuality();
  drawControl();
  if (menu_score) menu_score->text = std::to_string(store.getInt(coinKey()));
}

void MenuUi::drawMusic() {
  // The condition tests whether there is a value, not whether music is on, so a stored 0 still
  // enters and picks music_OFF.
  if (const auto on = titlemenu::shownMusic(engine().store().getInt(GameEnums::Music)))
    setSprite(MusicBtn, *on ? music_ON : music_OFF);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->CheckMusicStatus();
}

void MenuUi::drawQuality() {
  const int stored = engine().store().getInt(GameEnums::Quality);
  // An unknown value changes only what is drawn: a stored 7 lights medium and stays 7 until a
  // button is pressed.
  drawChoice(kQualityButtons, titlemenu::shownChoice(stored, titlemenu::kQualityFallback));
}

void MenuUi::drawControl() {
  const int stored = engine().store().getInt(GameEnums::Control);
  drawChoice(kControlButtons, titlemenu::shownChoice(stored, titlemenu::kControlFallback));
}

void MenuUi::drawChoice(std::span<const ChoiceButton> buttons, int chosen) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ChoiceButton& b = buttons[i];
    // The member pointers let one loop serve both tables. Every button is redrawn, so the one lit
    // before goes off without being remembered.
    setSprite(this->*b.button, static_cast<int>(i) == chosen ? this->*b.on : this->*b.off);
  }
}

void MenuUi::SwitchMusicControl() {
  SettingsStore& store = engine().store();
  store.setInt(GameEnums::Music, titlemenu::toggledMusic(store.getInt(GameEnums::Music)));
  drawMusic();
}

void MenuUi::chooseControl(int value) {
  // Stored before drawing, because drawControl reads the choice back from the store.
  engine().store().setInt(GameEnums::Control, value);
  drawControl();
}

void MenuUi::chooseQuality(int value) {
  engine().store().setInt(GameEnums::Quality, value);
  drawQuality();
}

void MenuUi::CheckArrow() { chooseControl(0); }
void MenuUi::CheckTilt() { chooseControl(1); }
void MenuUi::CheckSteer() { chooseControl(2); }
void MenuUi::CheckLowQuality() { chooseQuality(0); }
void MenuUi::CheckMediumQuality() { chooseQuality(1); }
void MenuUi::CheckHighQuality() { chooseQuality(2); }

void MenuUi::SettingPageAnimation() { popPage(kSettingsPage, settingsPageScale_); }
void MenuUi::CreditPageAnimation() { popPage(kCreditsPage, creditsPageScale_); }

void MenuUi::popPage(std::size_t slot, Vec3 ownScale) const {
  GameObject* page = ui(slot);
  if (!page) return;
  // scaleFrom grows to the scale the page has when the tween starts. For a page of scale 1, a
  // second press at 0.4 would otherwise leave it at 0.4.
  page->transform().setLocalScale(ownScale);
  tween::scaleFrom(*page, Vec3(0), {.time = kPageTime, .ease = Ease::Spring});
}

void MenuUi::PlaySound(const std::string& sound_name) {
  if (sound_name == "BTN") SoundManager::play(SoundManager::BUTTON);
}

// "SettingsBtn", "CreditsBtn", "RateMeBtn" and the pages' back buttons only
// name themselves: their pages open and close through their own bindings.
void MenuUi::buttoClick(const std::string& btnName) {
  if (btnName == "TapToContinue") tapToContinue();
}

void MenuUi::tapToContinue() {
  show(kTapToContinue, false);
  show(kLoadingSpinner, true);
  show(kLoadingPage, true);
  GameManagerCurrent::buttonClick = 1;
  // The routine is started on the legacy manager and not on this menu, so the scene change does
  // not hang on a component of the scene being left.
  if (GameManagerCurrent* legacy = GameManagerCurrent::instance.get())
    legacy->startRoutine(legacy->changeScene(std::string(scenes::Upgrade)));
  SoundManager::play(SoundManager::POPUP);
}

}  // namespace hover::game
