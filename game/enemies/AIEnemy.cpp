#include "game/enemies/AIEnemy.hpp"

namespace hover::game {

void AIEnemy::start() { instance = Ref<AIEnemy>(this); }

void AIEnemy::update() {
  if (stopFire) stopFiring();
}

void AIEnemy::stopFiring() {
  if (isInvoking("generateBullet")) cancelInvoke("generateBullet");
}

}  // namespace hover::game
