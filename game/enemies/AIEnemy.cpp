#include "game/enemies/AIEnemy.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

void AIEnemy::start() { instance = Ref<AIEnemy>(this); }

void AIEnemy::update() {
  if (stopFire) stopFiring();
}

void AIEnemy::stopFiring() {
  if (isInvoking("generateBullet")) cancelInvoke("generateBullet");
}

void AIEnemy::generateBullet() {
  if (muzzleFlash) {
    muzzleFlash->setActive(true);
    invoke("disableMuzzleFlash", kMuzzleFlashSeconds);
  }
  if (!enemyBullet || !bulletGemerationPoint) return;
  const Transform& at = bulletGemerationPoint->transform();
  enemyBullet.instantiate(engine(), at.position(), at.rotation());
}

void AIEnemy::disableMuzzleFlash() {
  if (muzzleFlash) muzzleFlash->setActive(false);
}

}  // namespace hover::game
