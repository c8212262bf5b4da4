/*
 * Hands this page's off indicator to the lasting music switch and forwards presses to it; without
 * a switch, nothing happens.
 */
#include "game/frontend/MusicToggle.hpp"

#include "game/audio/MusicONOFF.hpp"

namespace hover::game {

void MusicToggle::start() {
  const Ref<MusicONOFF> music = MusicONOFF::instance;
  if (!music) return;
  music->OFFMUSIC = OFFMUSIC;
  if (OFFMUSIC) OFFMUSIC->setActive(!music->playAudio);
}

void MusicToggle::Toggle() {
  if (const Ref<MusicONOFF> music = MusicONOFF::instance) music->Music_ON_OFF();
}

}  // namespace hover::game
