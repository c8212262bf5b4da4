#pragma once
// Where sounds are heard. The engine hears through the first enabled listener
// on an active object (AudioSystem::listener()); with none, plays are still
// recorded, marked as not heard. The global volume lives in AudioSystem.

#include "engine/object/Component.hpp"

namespace hover {

class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace hover
