#pragma once
// A ring around a possible bomb placement. While the hovercraft stays in it the
// ring shows its defuse button and tells the area's bomb which ring (1..3) the
// player is in; leaving hides the button again.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Dynamite : public Component {
 public:
  // With a ring per placement this is the ring that started last.
  static inline Ref<Dynamite> instance;

  Ref<GameObject> Diffuse_Btn;

  void start() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void describe(Type<Dynamite>& t);
};

}  // namespace hover::game
