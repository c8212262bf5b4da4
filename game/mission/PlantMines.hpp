#pragma once
// A spot where mines can be planted: its button shows while the hovercraft
// stays in the trigger and hides when anything leaves.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class PlantMines : public Component {
 public:
  Ref<GameObject> SetMines_Btn;

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void describe(Type<PlantMines>& t);
};

}  // namespace hover::game
