#pragma once
// A standing enemy (a soldier on a roof or a beach) that fires on its own
// timer while the hovercraft is within `detectDistance`. The timer is a whole
// number of seconds: a shot comes on the first frame at which more than
// `reloadTime` − 1 seconds have passed since the last shot, and restarts every
// frame the hovercraft is away. Each shot also drops a missile 9 seconds later,
// 20 units above where the hovercraft was when it fired, whether the
// hovercraft is still near or not.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class standingEnemyScript : public Component {
 public:
  static inline Ref<standingEnemyScript> instance;

  static constexpr float kMissileDelay = 9;
  static constexpr float kMissileHeight = 20;

  Ref<GameObject> bulletGenerationPoint;
  ObjectTemplate enemyBullet;
  ObjectTemplate enemyMissile;
  Ref<GameObject> player;  // the object tagged "Player", found at start
  int reloadTime = 3;
  float tempTime = 0;
  float enemyDistance = 0;
  Vec3 playerPos{0};
  Ref<GameObject> enemyBulletObj;  // the last missile made
  float enemyShootingStrength = 1;
  int detectDistance = 200;
  int enemySheild = 4;

  // The standing enemy a shell hit on `hit` damages: its own, else the last started.
  static Ref<standingEnemyScript> of(const GameObject& hit);
  // Whether the timer is due `elapsed` seconds after the last shot.
  static bool reloaded(float elapsed, int reloadTime);

  void start() override;
  void update() override;

  void fireBullet();

  static void describe(Type<standingEnemyScript>& t);

 private:
  Routine missile(Vec3 target);
};

}  // namespace hover::game
