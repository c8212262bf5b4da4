#include "game/audio/PlaySoundOnCollision.hpp"

#include "engine/host/Engine.hpp"

namespace hover::game {

void PlaySoundOnCollision::awake() { AudioSource_ = gameObject().getComponent<AudioSource>(); }

void PlaySoundOnCollision::onCollisionEnter(const Collision& /*collision*/) {
  // An empty list (or no source) has nothing to play.
  if (AudioToPlay.empty() || !AudioSource_) return;
  const int pick = engine().random().rangeExclusive(0, static_cast<int>(AudioToPlay.size()));
  AudioSource_->playOneShot(AudioToPlay[static_cast<std::size_t>(pick)]);
}

}  // namespace hover::game
