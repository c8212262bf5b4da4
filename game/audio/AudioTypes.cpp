/*
 * Describes the audio components to the type registry: the fields and operations that can be
 * reached by name, the Sounds enumeration, a live-manager count and a reset of the static
 * instances. registerAudioTypes is the entry point, and each describe function supplies the names
 * for its own class.
 */
#include "game/audio/AudioTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "game/audio/MusicONOFF.hpp"
#include "game/audio/PlaySoundOnCollision.hpp"
#include "game/audio/SoundManager.hpp"

namespace hover::game {

void SoundManager::describe(Type<SoundManager>& t) {
  t.field("BgSound", &SoundManager::BgSound);
  t.field("ButtonSound", &SoundManager::ButtonSound);
  t.field("BuySound", &SoundManager::BuySound);
  t.field("NECSound", &SoundManager::NECSound);
  t.field("PopUpSound", &SoundManager::PopUpSound);
  t.field("DashSound", &SoundManager::DashSound);
  t.field("HornSound", &SoundManager::HornSound);
  t.field("LevelCompleteSound", &SoundManager::LevelCompleteSound);
  t.field("LevelFailSound", &SoundManager::LevelFailSound);
  t.field("TransitionSound", &SoundManager::TransitionSound);
  t.field("WheelRotateSound", &SoundManager::WheelRotateSound);
  t.field("ClapSound", &SoundManager::ClapSound);
  t.field("ChungEffect", &SoundManager::ChungEffect);
  t.field("ingameBgSound", &SoundManager::ingameBgSound);
  t.field("ingamePopUpSound", &SoundManager::ingamePopUpSound);
  t.field("boyScreaming", &SoundManager::boyScreaming);
  t.field("girlScreaming", &SoundManager::girlScreaming);
  t.field("boxFall", &SoundManager::boxFall);
  t.field("notificationSound", &SoundManager::notificationSound);
  t.field("bugalSound", &SoundManager::bugalSound);
  t.field("fireWork", &SoundManager::fireWork);
  t.field("gearShift", &SoundManager::gearShift);
  t.field("collectibleSound", &SoundManager::collectibleSound);
  t.field("whoosh", &SoundManager::whoosh);
  // Buttons and scripts name the member ("NEC") or give its number.
  t.op("PlayOneShot", &SoundManager::PlayOneShotNamed);
  // Bound to the text-taking form, which looks the member up and then calls muteSoundNew with the
  // enum value.
  t.op("muteSoundNew", &SoundManager::muteSoundNewNamed);
  t.op("CheckMusicStatus", &SoundManager::CheckMusicStatus);
}

void MusicONOFF::describe(Type<MusicONOFF>& t) {
  t.field("OFFMUSIC", &MusicONOFF::OFFMUSIC);
  t.field("Music_toggleCount", &MusicONOFF::Music_toggleCount);
  t.field("playAudio", &MusicONOFF::playAudio);
  t.field("ae", &MusicONOFF::ae);
  t.op("Music_ON_OFF", &MusicONOFF::Music_ON_OFF);
  t.op("findListener", &MusicONOFF::findListener);
}

void PlaySoundOnCollision::describe(Type<PlaySoundOnCollision>& t) {
  t.field("AudioToPlay", &PlaySoundOnCollision::AudioToPlay);
  // awake() overwrites this with the object's own source, so a value set before then does not
  // last.
  t.field("AudioSource_", &PlaySoundOnCollision::AudioSource_);
}

void registerAudioTypes(TypeRegistry& types) {
  std::vector<std::pair<std::string, SoundManager::Sounds>> members;
  // Relies on the enumeration running without gaps from BG (0) to Whoosh (23), both included,
  // which gives 24 name and value pairs.
  for (int i = SoundManager::BG; i <= SoundManager::Whoosh; ++i) {
    const auto s = static_cast<SoundManager::Sounds>(i);
    members.emplace_back(std::string(SoundManager::nameOf(s)), s);
  }
  types.addEnum<SoundManager::Sounds>("Sounds", std::move(members));
  types.add<SoundManager>("SoundManager");
  types.add<MusicONOFF>("MusicONOFF");
  types.add<PlaySoundOnCollision>("PlaySoundOnCollision");
  types.addGlobal("SoundManager.liveCount", {[] { return Value(SoundManager::liveCount()); }, nullptr});
  // The instances are statics and outlive any one engine, so clearing them keeps a later run in
  // the same process from starting with an earlier run's references. The live count is not
  // touched, since the constructor and destructor keep it.
  types.addReset([] {
    SoundManager::instance.reset();
    MusicONOFF::instance.reset();
  });
}

}  // namespace hover::game
