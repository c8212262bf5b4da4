#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace hover {

void AudioListener::onEnable() { engine().system<AudioSystem>().listenerEnabled(*this); }

void AudioListener::onDisable() {
  // findSystem: on shutdown the system may be going too.
  if (auto* audio = engine().findSystem<AudioSystem>()) audio->listenerDisabled(*this);
}

}  // namespace hover
