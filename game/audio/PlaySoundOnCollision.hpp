#pragma once
// Plays a random clip of its list once when its object's collision begins.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class PlaySoundOnCollision : public Component {
 public:
  static void describe(Type<PlaySoundOnCollision>& t);

  std::vector<AudioClip> AudioToPlay;
  Ref<AudioSource> AudioSource_;  // its object's source, fetched when it wakes

  void awake() override;
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace hover::game
