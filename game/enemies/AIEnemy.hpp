#pragma once
// An enemy shooter on a boat, helicopter, turret or tank. The missions switch
// it on when an attack starts and ask it to stop firing (`stopFire`); the
// shots it has scheduled (`generateBullet`) are cancelled by stopFiring.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class AIEnemy : public Component {
 public:
  // The shooter that started last in the scene.
  static inline Ref<AIEnemy> instance;

  bool stopFire = false;  // a request to stop firing, honoured every frame

  void start() override;
  void update() override;

  // Cancels every scheduled shot of this enemy.
  void stopFiring();

  static void describe(Type<AIEnemy>& t);
};

}  // namespace hover::game
