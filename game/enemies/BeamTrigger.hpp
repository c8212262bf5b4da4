#pragma once
// The trigger that wakes a standing enemy when the hovercraft arrives, and
// owns the mission's message widget `Level_texts`, which the hostage rescue
// also writes to (Level_Management). What the trigger does on arrival comes
// with the enemies' combat.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class BeamTrigger : public Component {
 public:
  static inline Ref<BeamTrigger> instance;

  Ref<GameObject> Standing_Enemy;  // the enemy with a standing shooter
  Ref<GameObject> Level_texts;     // an object with a text widget

  void start() override;

  static void describe(Type<BeamTrigger>& t);
};

}  // namespace hover::game
