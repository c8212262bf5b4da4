#pragma once
// The settings page's music button. The music switch outlives the menu, so a
// later menu's button cannot bind to it by scene path: this one calls the
// switch that lives and points its off indicator at this page's.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class MusicToggle : public Component {
 public:
  Ref<GameObject> OFFMUSIC;  // this page's music-off indicator

  void start() override;
  void Toggle();

  static void describe(Type<MusicToggle>& t);
};

}  // namespace hover::game
