/*
 * Plays and mutes sounds by enum member, each mapped to one of the manager's audio sources. Code
 * goes through the static play() and the latest instance, while buttons and scripts come in by
 * text, which is turned into a member before the same methods run. The name table, the source
 * table and the enumeration share one order, so a change to one must be made in all three.
 */
#include "game/audio/SoundManager.hpp"

#include <array>
#include <charconv>

#include "engine/audio/AudioListener.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "game/state/GameEnums.hpp"

namespace hover::game {

namespace {
// Indexed by enum value: entry 3 is "NEC" because NEC is 3. Its size also sets the range that
// inEnumeration accepts.
constexpr std::array<std::string_view, 24> kNames = {
    "BG",          "BUTTON",     "BUY",          "NEC",        "POPUP",     "DASH",      "HORN",     "LCSOUND",
    "LFSOUND",     "TRANSITION", "WHEELROTATE",  "CLAP",       "CHUNG",     "INGAMEBG",  "INGAMEPOPUP", "BOYSCREAM",
    "GIRLSCREAM",  "BOXFALL",    "Notification", "BUGAL",      "FIREWORK",  "GEARSHIFT", "COLLECTIBLE", "Whoosh"};

bool inEnumeration(int value) { return value >= 0 && value < static_cast<int>(kNames.size()); }

// A member by name, or by its number written as text; -1 for neither.
int memberNamed(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<int>(i);
  int n = -1;
  // The whole text must be a number in range: "3" gives 3, while "3x" stops early and "24" is out
  // of range, so both give -1.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && inEnumeration(n) ? n : -1;
}

bool mutable_(SoundManager::Sounds s) {
  // Covers values 0 to 13 and 20; muteSoundNew ignores the others, such as INGAMEPOPUP (14).
  return (s >= SoundManager::BG && s <= SoundManager::INGAMEBG) || s == SoundManager::FIREWORK;
}
}  // namespace

std::string_view SoundManager::nameOf(Sounds sound) {
  return inEnumeration(sound) ? kNames[static_cast<std::size_t>(sound)] : std::string_view();
}

void SoundManager::play(Sounds sound) {
  if (instance) instance->PlayOneShot(sound);
}

void SoundManager::awake() {
  gameObject().world().keepAcrossLoads(gameObject());
  instance = this;
}

Ref<AudioSource> SoundManager::sourceOf(Sounds sound) const {
  // Listed in enum order, with pointers so that building the table copies no references. It has 23
  // entries, so Whoosh (23) falls past the end and gets the null result.
  const std::array<const Ref<AudioSource>*, 23> sources = {
      &BgSound,        &ButtonSound,      &BuySound,        &NECSound,          &PopUpSound,        &DashSound,
      &HornSound,      &LevelCompleteSound, &LevelFailSound, &TransitionSound,  &WheelRotateSound,  &ClapSound,
      &ChungEffect,    &ingameBgSound,    &ingamePopUpSound, &boyScreaming,     &girlScreaming,     &boxFall,
      &notificationSound, &bugalSound,    &fireWork,        &gearShift,         &collectibleSound};
  if (sound < 0 || sound >= static_cast<int>(sources.size())) return {};
  return *sources[static_cast<std::size_t>(sound)];
}

void SoundManager::missingSource(Sounds sound) {
  engine().reportError("SoundManager.PlayOneShot",
                       "'" + gameObject().path() + "' has no audio source for " + std::string(nameOf(sound)));
}

void SoundManager::PlayOneShot(Sounds sound) {
  if (!inEnumeration(sound)) return;
  if (sound == Whoosh) {
    // Whoosh is a clip without a source field, so it is handled before sourceOf, which would
    // return null for it.
    const Ref<AudioSource> own = gameObject().getComponent<AudioSource>();
    if (own)
      own->playOneShot(whoosh);
    else
      missingSource(sound);
    return;
  }
  const Ref<AudioSource> source = sourceOf(sound);
  if (!source) {
    // The one member that may be left out of a manager.
    if (sound != GEARSHIFT) missingSource(sound);
    return;
  }
  switch (sound) {
    case BG:
    case INGAMEBG:
      // Lifts a mute left by muteSoundNew, which would otherwise keep the restarted track silent.
      source->setMute(false);
      source->play();
      break;
    case CLAP:
    case FIREWORK:
      source->setMute(false);
      source->playOneShot();
      break;
    default:
      source->playOneShot();
  }
}

void SoundManager::muteSoundNew(Sounds sound) {
  if (!mutable_(sound)) return;
  if (const Ref<AudioSource> source = sourceOf(sound)) source->setMute(true);
}

void SoundManager::CheckMusicStatus() {
  const int music = engine().store().getInt(GameEnums::Music);
  const Ref<Camera> camera = Camera::main(engine());
  const Ref<AudioListener> listener = camera ? camera->gameObject().getComponent<AudioListener>() : Ref<AudioListener>();
  if (!listener) return;
  // A stored value other than 0 or 1 leaves the listener as it is.
  if (music == 1) listener->setEnabled(true);
  if (music == 0) listener->setEnabled(false);
}

void SoundManager::PlayOneShotNamed(const std::string& sound) {
  const int member = memberNamed(sound);
  // Zero is a real member (BG), so only a negative result means the text matched nothing.
  if (member < 0) {
    engine().reportError("SoundManager.PlayOneShot", "no sound named '" + sound + "'");
    return;
  }
  PlayOneShot(static_cast<Sounds>(member));
}

void SoundManager::muteSoundNewNamed(const std::string& sound) {
  const int member = memberNamed(sound);
  if (member < 0) {
    engine().reportError("SoundManager.muteSoundNew", "no sound named '" + sound + "'");
    return;
  }
  muteSoundNew(static_cast<Sounds>(member));
}

}  // namespace hover::game
