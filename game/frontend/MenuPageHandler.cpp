/*
 * Drives the main menu: an entrance animation, then buttons that report their clicks by name.
 * OnClickAnim gives the immediate feedback of a punch and a sound, while OnClick waits
 * kActionDelay and hands the name to OnClickComplete, which does the action. The two use different
 * names, and a name that neither knows has no effect. Web pages are opened by configuration key
 * through openPage, and the way to the garage goes through a shared scene name and a scene load.
 */
#include "game/frontend/MenuPageHandler.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/frontend/PressPunch.hpp"
#include "game/promo/ReadXML.hpp"
#include "game/rewards/CoinsChest.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

namespace {
void show(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}
void enableAudio(const Ref<GameObject>& object) {
  if (!object) return;
  if (const Ref<AudioSource> source = object->getComponent<AudioSource>()) source->setEnabled(true);
}
// The button belongs to the coins chest, so it is reached through that instance and skipped when
// either is missing.
void showChestButton(bool on) {
  if (CoinsChest::instance && CoinsChest::instance->ChestButton)
    CoinsChest::instance->ChestButton->gameObject().setActive(on);
}
}  // namespace

void MenuPageHandler::start() {
  const TweenOptions afterASecond{.time = 0.5f, .delay = 1, .ease = Ease::Linear};
  // Keeps the one second delay and the easing, so both groups start together and the quick one
  // ends 0.3 seconds earlier.
  TweenOptions quick = afterASecond;
  quick.time = 0.2f;
  if (moreGames_Btn) tween::moveLocalY(*moreGames_Btn, -10, afterASecond);
  if (Set2) tween::scaleTo(*Set2, Vec3(1), afterASecond);
  if (Strip) tween::scaleX(*Strip, 15.08298f, quick);
  if (TotalCoins) tween::scaleTo(*TotalCoins, Vec3(1), quick);
  if (TotalMedals) tween::scaleTo(*TotalMedals, Vec3(1), quick);
  // Called by name, so the strings must match the method names. The settings sound source comes on
  // after one second and the more games one after two.
  invoke("play_Audio", 1);
  invoke("AudioDelayed", 2);
}

void MenuPageHandler::play_Audio() { enableAudio(settingBtn); }

void MenuPageHandler::AudioDelayed() {
  enableAudio(moreGames_Btn);
  if (likeBtn) tween::scaleTo(*likeBtn, Vec3(1.2f), {.time = 0.5f});
}

namespace {
// Press feedback by click name: the object punched, its size, the sound.
struct PressFeedback {
  const char* clickName;
  // A pointer to member, so one constant table serves whichever handler reads it through this.
  Ref<GameObject> MenuPageHandler::*object;
  float size;
  bool necSound;
};
constexpr PressFeedback kPressFeedback[] = {
    {"Acheive_Btn", &MenuPageHandler::Acheive_Btn, 0.7f, false},
    {"setclick", &MenuPageHandler::settingBtn, 0.4f, true},
    {"MGclick", &MenuPageHandler::moreGames_btn_Tween, 0.4f, true},
    {"RUclick", &MenuPageHandler::RateBtn_Btn_Tween, 0.4f, true},
    {"policlick", &MenuPageHandler::polBTN, 0.7f, true},
    {"setMGclick", &MenuPageHandler::setMGBTN, 0.7f, true},
    {"BKclick", &MenuPageHandler::BKbtn, 0.7f, true},
};
}  // namespace

void MenuPageHandler::OnClickAnim(std::string clickName) {
  // The play button's sound comes before its punch; "Leaderboard_Btn" does nothing.
  if (clickName == "playclick") {
    SoundManager::play(SoundManager::BUTTON);
    pressPunch(likeBtn, 0.7f);
    return;
  }
  // The loop does not stop at a match, but the click names in the table are distinct, so at most
  // one row applies.
  for (const PressFeedback& row : kPressFeedback) {
    if (clickName != row.clickName) continue;
    pressPunch(this->*row.object, row.size);
    if (row.necSound) SoundManager::play(SoundManager::NEC);
  }
  // This click opens its page at once, on top of its punch and sound, without going through the
  // delayed path.
  if (clickName == "policlick") openPage("privacyPage");
}

void MenuPageHandler::OnClick(std::string clickName) { startRoutine(actAfterDelay(std::move(clickName))); }

// The name is taken by value so that the routine owns it across the wait; a reference could
// outlive the caller's string.
Routine MenuPageHandler::actAfterDelay(std::string clickName) {
  co_await seconds(kActionDelay);
  OnClickComplete(clickName);
}

void MenuPageHandler::OnClickComplete(std::string clickName) {
  if (clickName == "Exit") {
    services(engine()).app().quit();
  } else if (clickName == "BTN_PLAY") {
    startRoutine(loadGarage());
  } else if (clickName == "BTN_RATEUS") {
    pressPunch(RateBtn_Btn_Tween, 0.7f);
  } else if (clickName == "BTN_LIKE") {
    pressPunch(RateBtn_Btn_Tween, 0.7f);
    openPage("storePage");
  } else if (clickName == "BTN_BACK_SETTINGS") {
    showSettings(false);
  } else if (clickName == "Cross") {
    // Following the promotion also closes it, while ClosePromo hides it without opening the link.
    services(engine()).browser().open(ReadXML::crossPromoLink);
    show(crossPromo, false);
  } else if (clickName == "policy") {
    openPage("privacyPage2");
  } else if (clickName == "BTN_MG") {
    pressPunch(moreGames_btn_Tween, 0.7f);
    openPage("developerPage");
  } else if (clickName == "terms") {
    openPage("termsPage");
  } else if (clickName == "BTN_SETTING") {
    pressPunch(settingBtn, 0.7f);
    showSettings(true);
  }
}

Routine MenuPageHandler::loadGarage() {
  co_await seconds(1);
  // The shared name is set to the same scene that is loaded next, so code that reads it, such as
  // LoadNewlevel, finds the garage as the destination.
  GlobalVariables::sSceneToBeLoaded = std::string(scenes::Upgrade);
  engine().system<SceneManager>().loadScene(scenes::Upgrade);
}

// While the settings page is open the chest button and the backdrop make way.
void MenuPageHandler::showSettings(bool open) {
  // The chest button and backdrop take the opposite state of the page, so one call with false
  // restores both.
  showChestButton(!open);
  show(Imagebg5, !open);
  show(SettingPage, open);
}

void MenuPageHandler::ClosePromo() { show(crossPromo, false); }

void MenuPageHandler::openPage(const char* configName) {
  Services& s = services(engine());
  // The argument is a configuration key, not an address; the value stored under it is what the
  // browser gets.
  s.browser().open(s.config().get(configName));
}

}  // namespace hover::game
