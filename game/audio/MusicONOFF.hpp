#pragma once
// An in-memory music switch that silences everything through the listener volume.

#include "engine/audio/AudioListener.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class MusicONOFF : public Component {
 public:
  static void describe(Type<MusicONOFF>& t);

  static inline Ref<MusicONOFF> instance;

  Ref<GameObject> OFFMUSIC;  // the music-off indicator
  int Music_toggleCount = 0;
  bool playAudio = true;
  Ref<AudioListener> ae;  // the listener last found

  void Music_ON_OFF();
  // Looks the scene's listener up into `ae`.
  void findListener();

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace hover::game
