#pragma once
// An enemy shooter on a boat, helicopter, turret or tank. The missions switch
// it on when an attack starts and ask it to stop firing (`stopFire`); the
// shots it has scheduled (`generateBullet`) are cancelled by stopFiring.

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class AIEnemy : public Component {
 public:
  // The shooter that started last in the scene.
  static inline Ref<AIEnemy> instance;

  static constexpr float kMuzzleFlashSeconds = 0.1f;

  bool stopFire = false;  // a request to stop firing, honoured every frame
  ObjectTemplate enemyBullet;
  Ref<GameObject> bulletGemerationPoint;  // where shots are made, with its rotation
  Ref<GameObject> muzzleFlash;            // optional: shown for a moment per shot

  void start() override;
  void update() override;

  // Cancels every scheduled shot of this enemy.
  void stopFiring();
  // One shot: flashes the muzzle and copies the bullet at the generation point.
  void generateBullet();
  void disableMuzzleFlash();

  static void describe(Type<AIEnemy>& t);
};

}  // namespace hover::game
