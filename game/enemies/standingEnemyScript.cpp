/*
 * Watches the distance to the player and, within range, fires on a timer. A shot makes a bullet at
 * once and starts a routine that later drops a missile over the position recorded at that moment.
 * Out of range the timer keeps restarting, so a player who comes near has some time before the
 * first shot.
 */
#include "game/enemies/standingEnemyScript.hpp"

#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "game/enemies/EnemyBullets.hpp"
#include "game/mission/Level_manager.hpp"

namespace hover::game {

Ref<standingEnemyScript> standingEnemyScript::of(const GameObject& hit) {
  if (Ref<standingEnemyScript> own = hit.getComponent<standingEnemyScript>()) return own;
  return instance;
}

bool standingEnemyScript::reloaded(float elapsed, int reload) {
  // Truncation drops the fraction: with a reload of 3, 2.0 seconds leave 1 and are not due, while
  // 2.1 leave 0.9, which becomes 0 and is due.
  return std::trunc(static_cast<float>(reload) - elapsed) == 0;
}

void standingEnemyScript::start() {
  instance = Ref<standingEnemyScript>(this);
  tempTime = static_cast<float>(time().time());
  if (!player) player = engine().world().findByTag("Player");
}

void standingEnemyScript::update() {
  if (!player) return;
  enemyDistance = distance(player->transform().position(), transform().position());
  if (enemyDistance < static_cast<float>(detectDistance)) fireBullet();
  else tempTime = static_cast<float>(time().time());
}

void standingEnemyScript::fireBullet() {
  const float now = static_cast<float>(time().time());
  if (!reloaded(now - tempTime, reloadTime)) return;
  if (enemyBullet && bulletGenerationPoint) {
    const Transform& at = bulletGenerationPoint->transform();
    enemyBullet.instantiate(engine(), at.position(), at.rotation());
  }
  // Restarts even when no bullet could be made, which keeps the missiles on the same timer.
  tempTime = now;
  const Ref<Level_manager> manager = Level_manager::instance;
  if (manager && manager->HoverCraftMain) playerPos = manager->HoverCraftMain->transform().position();
  else playerPos = player->transform().position();
  startRoutine(missile(playerPos));
}

Routine standingEnemyScript::missile(Vec3 target) {
  co_await seconds(kMissileDelay);
  if (!enemyMissile) co_return;
  enemyBulletObj = enemyMissile.instantiate(engine(), target + Vec3(0, kMissileHeight, 0));
  if (!enemyBulletObj) co_return;
  if (Ref<EnemyBulletScript> bullet = enemyBulletObj->getComponent<EnemyBulletScript>())
    bullet->damageValue = enemyShootingStrength;
}

}  // namespace hover::game
