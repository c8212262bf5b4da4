#pragma once
// Every short sound effect and the two background tracks, named by Sounds and
// played through the source each member maps to. Each play is an engine
// `sound` event naming the clip; clips are named after the members.

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class SoundManager : public Component {
 public:
  static void describe(Type<SoundManager>& t);

  // Unscoped so both SoundManager::NEC and SoundManager::Sounds::NEC read.
  enum Sounds : std::int32_t {
    BG = 0,
    BUTTON = 1,
    BUY = 2,
    NEC = 3,
    POPUP = 4,
    DASH = 5,
    HORN = 6,
    LCSOUND = 7,
    LFSOUND = 8,
    TRANSITION = 9,
    WHEELROTATE = 10,
    CLAP = 11,
    CHUNG = 12,
    INGAMEBG = 13,
    INGAMEPOPUP = 14,
    BOYSCREAM = 15,
    GIRLSCREAM = 16,
    BOXFALL = 17,
    Notification = 18,
    BUGAL = 19,
    FIREWORK = 20,
    GEARSHIFT = 21,
    COLLECTIBLE = 22,
    Whoosh = 23,
  };

  // The latest manager to wake; earlier ones are not removed.
  static inline Ref<SoundManager> instance;
  // Plays through `instance` when there is one; silent otherwise.
  static void play(Sounds sound);

  SoundManager() { ++live_; }
  ~SoundManager() override { --live_; }
  // Sound managers in existence (a duplicate counts until it is gone).
  static int liveCount() { return live_; }

  Ref<AudioSource> BgSound;
  Ref<AudioSource> ButtonSound;
  Ref<AudioSource> BuySound;
  Ref<AudioSource> NECSound;
  Ref<AudioSource> PopUpSound;
  Ref<AudioSource> DashSound;
  Ref<AudioSource> HornSound;
  Ref<AudioSource> LevelCompleteSound;
  Ref<AudioSource> LevelFailSound;
  Ref<AudioSource> TransitionSound;
  Ref<AudioSource> WheelRotateSound;
  Ref<AudioSource> ClapSound;
  Ref<AudioSource> ChungEffect;
  Ref<AudioSource> ingameBgSound;
  Ref<AudioSource> ingamePopUpSound;
  Ref<AudioSource> boyScreaming;
  Ref<AudioSource> girlScreaming;
  Ref<AudioSource> boxFall;
  Ref<AudioSource> notificationSound;
  Ref<AudioSource> bugalSound;
  Ref<AudioSource> fireWork;
  Ref<AudioSource> gearShift;
  Ref<AudioSource> collectibleSound;
  // Played on the manager's own source for Whoosh.
  AudioClip whoosh;

  void PlayOneShot(Sounds sound);
  void muteSoundNew(Sounds sound);
  // Applies the stored "Music" key to the main camera's listener.
  void CheckMusicStatus();

  // The source a member plays on (null for Whoosh and values outside Sounds).
  Ref<AudioSource> sourceOf(Sounds sound) const;
  // A member's name ("NEC"); empty outside the enumeration.
  static std::string_view nameOf(Sounds sound);
  // By member name, for buttons and scripts; unknown names do nothing.
  void PlayOneShotNamed(const std::string& sound);
  void muteSoundNewNamed(const std::string& sound);

  void awake() override;

 private:
  static inline int live_ = 0;
  void missingSource(Sounds sound);
};

}  // namespace hover::game
