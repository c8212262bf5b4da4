/*
 * Drives a shooter that turns to the hovercraft in range and fires on a repeating timer. Each
 * update looks up the player if needed, lets CheckForGorilla start firing through engage, and
 * cancels the timer while stopFire is set. Blast damage to enemyHealth is dealt by other classes;
 * here a gun bullet kills outright, whatever the health.
 */
#include "game/enemies/AIEnemy.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/world/Radar.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/RadarTrackedObject.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

Ref<AIEnemy> AIEnemy::of(const GameObject& hit) {
  // An object's own shooter wins; otherwise the last one started is returned, which may be null,
  // so callers must check.
  if (Ref<AIEnemy> own = hit.getComponent<AIEnemy>()) return own;
  return instance;
}

void AIEnemy::start() {
  instance = Ref<AIEnemy>(this);
  if (!Anim) Anim = gameObject().getComponent<Animator>();
  // In mission 3 CheckForGorilla does nothing, which leaves CheckForGorilla2 as the way to open
  // fire.
  silent_ = missionOfScene(engine().system<SceneManager>().activeSceneName()) == 3;
}

void AIEnemy::update() {
  if (!Player) Player = engine().world().findByTag("Player");
  // The gate is the last-started shooter's request; with that one gone there
  // is no request to honour.
  if (!instance || !instance->stopFire) CheckForGorilla();
  if (stopFire) stopFiring();
}

bool AIEnemy::inRange() const {
  // False while no player is known; a distance exactly equal to EnemyDetectDistance counts as in
  // range.
  return Player && distance(transform().position(), Player->transform().position()) <= EnemyDetectDistance;
}

void AIEnemy::CheckForGorilla() {
  if (silent_ || !Player) return;
  if (!inRange()) {
    shootOnce = false;
    return;
  }
  engage();
}

// Faces the hovercraft and, once per entry into range, adds a firing schedule.
void AIEnemy::engage() {
  transform().lookAt(Player->transform().position());
  stopFire = false;
  if (!shootOnce) {
    invokeRepeating("generateBullet", kFirstShotDelay, bulletGenerateSpeed);
    shootOnce = true;
  }
  if (Anim) Anim->setTrigger("Shoot");
}

void AIEnemy::CheckForGorilla2() {
  if (!Player) return;
  // Outside mission 3 this call means cease fire: update sees stopFire and cancels the timer, and
  // clearing shootOnce lets a later engage schedule shots again.
  if (!silent_) {
    transform().lookAt(Player->transform().position());
    shootOnce = false;
    stopFire = true;
    return;
  }
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover || !hover->FoundIntruder || !inRange()) return;
  engage();
  const Ref<Level_manager> manager = Level_manager::instance;
  // Checked after engage, so a schedule it has just added is cancelled while the pop-up is
  // showing.
  if (manager && manager->LF_PopUp && manager->LF_PopUp->activeInHierarchy()) stopFiring();
}

void AIEnemy::stopFiring() {
  if (isInvoking("generateBullet")) cancelInvoke("generateBullet");
}

void AIEnemy::generateBullet() {
  if (muzzleFlash) {
    muzzleFlash->setActive(true);
    invoke("disableMuzzleFlash", kMuzzleFlashSeconds);
  }
  // The flash above is shown even when there is no bullet or muzzle point to fire from.
  if (!enemyBullet || !bulletGemerationPoint) return;
  const Transform& at = bulletGemerationPoint->transform();
  enemyBullet.instantiate(engine(), at.position(), at.rotation());
}

void AIEnemy::disableMuzzleFlash() {
  if (muzzleFlash) muzzleFlash->setActive(false);
}

void AIEnemy::onCollisionEnter(const Collision& collision) {
  // shotByGun uses Anim unchecked and relies on this test.
  if (!collision.gameObject || !Anim) return;
  if (collision.gameObject->name().find(kGunBulletName) != std::string::npos) shotByGun();
}

void AIEnemy::shotByGun() {
  Anim->setTrigger("Die");
  stopFire = true;
  stopFiring();
  invoke("Delay", kDeathSeconds);
}

void AIEnemy::Delay() {
  // Hidden rather than destroyed, so the radar entry has to be taken out by hand.
  gameObject().setActive(false);
  if (Radar* radar = radarOf(engine())) radar->remove(gameObject());
  if (Level_manager::instance) Level_manager::instance->EnemyKills_Count += 1;
}

void AIEnemy::DeathAnim() {
  IsDeath = true;
  if (Anim) Anim->setTrigger("Death");
}

}  // namespace hover::game
