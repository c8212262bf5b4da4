#pragma once
// The template-era title menu: an intro of sounds, sliding panels, a fading
// black overlay and a title that pops in; tap to continue goes to the garage
// through the legacy state manager; a settings page (music, controls,
// graphics quality) drawn with on and off sprites, and a credits page.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/UiSprite.hpp"

namespace hover {
template <class T>
class Type;
class AudioSource;
class Text;
}  // namespace hover

namespace hover::game {

class MenuUi : public Component {
 public:
  // The entries of menuUI the menu uses.
  static constexpr std::size_t kTitle = 5;
  static constexpr std::size_t kTapToContinue = 6;
  static constexpr std::size_t kOverlay = 10;
  static constexpr std::size_t kLoadingPage = 11;
  static constexpr std::size_t kLoadingSpinner = 12;
  static constexpr std::size_t kCreditsPage = 14;
  static constexpr std::size_t kSettingsPage = 15;

  std::vector<Ref<GameObject>> menuUI;
  UiSprite music_ON, music_OFF, arrow_ON, arrow_OFF, steer_ON, steer_Off, tilt_ON, tilt_OFF;
  UiSprite low_ON, low_OFF, medium_ON, medium_OFF, high_ON, high_OFF;
  Ref<GameObject> MusicBtn, ArrowBtn, SteerBtn, TiltBtn, LowBtn, MediumBtn, HighBtn;
  Ref<Text> menu_score;
  AudioClip pipeAudio, gearSound, title;
  Ref<AudioSource> audioSrc;  // its own, taken when it wakes

  void awake() override;
  void start() override;

  void buttoClick(const std::string& btnName);
  void PlaySound(const std::string& sound_name);
  void SwitchMusicControl();
  void CheckArrow();
  void CheckTilt();
  void CheckSteer();
  void CheckLowQuality();
  void CheckMediumQuality();
  void CheckHighQuality();
  void SettingPageAnimation();
  void CreditPageAnimation();
  void showTitle();
  Routine introSounds();

  static void describe(Type<MenuUi>& t);

  // A settings button and the fields of its two pictures.
  struct ChoiceButton {
    Ref<GameObject> MenuUi::*button;
    UiSprite MenuUi::*on;
    UiSprite MenuUi::*off;
  };

 private:
  GameObject* ui(std::size_t slot) const;
  void show(std::size_t slot, bool shown) const;
  void slidePanels() const;
  void settingsDefaults();
  void drawMusic();
  void drawQuality();
  void drawControl();
  void drawChoice(std::span<const ChoiceButton> buttons, int chosen);
  void chooseControl(int value);
  void chooseQuality(int value);
  void popPage(std::size_t slot, Vec3 ownScale) const;
  void playClip(const AudioClip& clip);
  void tapToContinue();

  // Each page's scale as authored, taken once: a second press mid-tween would
  // otherwise read the half-grown scale as the page's own.
  Vec3 settingsPageScale_{1};
  Vec3 creditsPageScale_{1};
};

}  // namespace hover::game
