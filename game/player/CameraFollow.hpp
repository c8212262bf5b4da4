#pragma once
// Turns its object (a camera or a turret) every physics step to keep looking
// at a target, the hovercraft unless the scene names another. A "gorilla"
// follower turns about the vertical axis only.

#include "engine/object/Component.hpp"
#include "engine/object/Transform.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class CameraFollow : public Component {
 public:
  // The target, named as the scene editor names it. It hides the component's
  // own transform(); this class reaches its own through Component::transform().
  Ref<Transform> transform;
  bool isGorillaFollow = false;

  void fixedUpdate() override;

  static void describe(Type<CameraFollow>& t);
};

}  // namespace hover::game
