#pragma once
// Keeps the gun's emitter and the aiming arrow turned as the camera is.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class HitTarget : public Component {
 public:
  Ref<GameObject> Emit_Point;
  Ref<GameObject> MainCam;
  Ref<GameObject> Arrow;
  Ref<GameObject> TargetSprite;  // scene content; nothing here moves it

  void update() override;

  static void describe(Type<HitTarget>& t);
};

}  // namespace hover::game
