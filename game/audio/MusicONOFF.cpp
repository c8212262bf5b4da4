/*
 * Switches sound on and off through a flag that update() applies to the listener volume each
 * frame.
 */
#include "game/audio/MusicONOFF.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace hover::game {

void MusicONOFF::awake() { gameObject().world().keepAcrossLoads(gameObject()); }

void MusicONOFF::start() {
  instance = this;
  invoke("findListener", 2);
}

void MusicONOFF::findListener() { ae = gameObject().world().findObjectOfType<AudioListener>(); }

void MusicONOFF::update() {
  // Looked up again each frame because this object outlives scene loads, while the listener may
  // change with the scene.
  findListener();
  engine().system<AudioSystem>().setListenerVolume(playAudio ? 1.0f : 0.0f);
}

void MusicONOFF::Music_ON_OFF() {
  // The count picks the next action: 0 silences, 1 restores.
  if (Music_toggleCount == 1) {
    playAudio = true;
    if (ae) ae->setEnabled(true);
    if (OFFMUSIC) OFFMUSIC->setActive(false);
    Music_toggleCount = 0;
  } else if (Music_toggleCount == 0) {
    playAudio = false;
    if (ae) ae->setEnabled(false);
    if (OFFMUSIC) OFFMUSIC->setActive(true);
    Music_toggleCount = 1;
  }
}

}  // namespace hover::game
