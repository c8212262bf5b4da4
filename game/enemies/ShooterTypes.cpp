/*
 * Gives the type registry the names of the enemy shooters, bullets and sensors, with the fields
 * and operations listed under those names. A `describe` function ties a string to a member
 * pointer, and `registerShooterTypes` adds the classes themselves. The strings are independent of
 * the C++ identifiers, so renaming a member leaves its registered name as it was until the string
 * is edited too.
 */
#include "engine/fx/Animator.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/EnemyBullets.hpp"
#include "game/enemies/EnemySwitches.hpp"
#include "game/enemies/EnemyTypes.hpp"
#include "game/enemies/FlashMuzzle.hpp"
#include "game/enemies/Intruder.hpp"
#include "game/enemies/PatrolSensor.hpp"
#include "game/enemies/standingEnemyScript.hpp"

namespace hover::game {

void standingEnemyScript::describe(Type<standingEnemyScript>& t) {
  t.field("bulletGenerationPoint", &standingEnemyScript::bulletGenerationPoint);
  t.field("enemyBullet", &standingEnemyScript::enemyBullet);
  t.field("enemyMissile", &standingEnemyScript::enemyMissile);
  t.field("player", &standingEnemyScript::player);
  t.field("reloadTime", &standingEnemyScript::reloadTime);
  // `start` overwrites this with the current time, so a value set beforehand does not shift the
  // first shot.
  t.field("tempTime", &standingEnemyScript::tempTime);
  t.field("enemyDistance", &standingEnemyScript::enemyDistance);
  t.field("playerPos", &standingEnemyScript::playerPos);
  t.field("enemyBulletObj", &standingEnemyScript::enemyBulletObj);
  t.field("enemyShootingStrength", &standingEnemyScript::enemyShootingStrength);
  // `update` fires only when the distance is below this value, so at the lower bound of 0 it never
  // does.
  t.field("detectDistance", &standingEnemyScript::detectDistance, atLeast(0));
  t.field("enemySheild", &standingEnemyScript::enemySheild);
  t.op("fireBullet", &standingEnemyScript::fireBullet);
}

void EnemyBulletScript::describe(Type<EnemyBulletScript>& t) {
  // `standingEnemyScript` sets this on a missile it has just made, from its own
  // `enemyShootingStrength`.
  t.field("damageValue", &EnemyBulletScript::damageValue);
  t.field("PlayerHitEffect", &EnemyBulletScript::PlayerHitEffect);
}

void EnemyBulletScript2::describe(Type<EnemyBulletScript2>& t) {
  t.field("PlayerHitEffect", &EnemyBulletScript2::PlayerHitEffect);
  t.field("SafeBlast", &EnemyBulletScript2::SafeBlast);
  t.field("targetPos", &EnemyBulletScript2::targetPos);
  t.field("isParachute", &EnemyBulletScript2::isParachute);
}

void FlashMuzzle::describe(Type<FlashMuzzle>& t) {
  t.field("isrealoding", &FlashMuzzle::isrealoding);
  // `FlashMuzzle` passes these four names to `invoke` as strings, so a rename has to be made in
  // both places.
  t.op("Reload", &FlashMuzzle::Reload);
  t.op("Shoot", &FlashMuzzle::Shoot);
  t.op("FlashOn", &FlashMuzzle::FlashOn);
  t.op("FlashOff", &FlashMuzzle::FlashOff);
}

void StartFiring::describe(Type<StartFiring>& t) { t.field("HeliCopter", &StartFiring::HeliCopter); }
void FiringStop::describe(Type<FiringStop>& t) { t.field("HeliCopter", &FiringStop::HeliCopter); }
void StopEnemy::describe(Type<StopEnemy>& /*t*/) {}
void PlayerDetect::describe(Type<PlayerDetect>& t) { t.field("Detected_TEXT", &PlayerDetect::Detected_TEXT); }
void PlayerDetected::describe(Type<PlayerDetected>& /*t*/) {}
void EnemyAttacks::describe(Type<EnemyAttacks>& t) { t.field("Enemies", &EnemyAttacks::Enemies); }
void GetIdle::describe(Type<GetIdle>& t) { t.field("Anim", &GetIdle::Anim); }

void Sensor::describe(Type<Sensor>& t) {
  // The counter is a state, not a tally: at 0 and 1 the sensor reacts to the boat, at 3 and 2 it
  // waits for the operations below.
  t.field("EnterCount", &Sensor::EnterCount);
  t.op("Set1", &Sensor::Set1);
  t.op("SetCount0", &Sensor::SetCount0);
}

void VisibleTOENEMY::describe(Type<VisibleTOENEMY>& t) {
  // `closing_` is not listed, as it is true only while `setOpen` switches the trigger off.
  t.field("AlertText", &VisibleTOENEMY::AlertText);
  t.field("MilitryAIEnemy", &VisibleTOENEMY::MilitryAIEnemy);
}

// It has no fields of its own, but is still registered below under its name.
void LostEnemy::describe(Type<LostEnemy>& /*t*/) {}
void HoverTrigger::describe(Type<HoverTrigger>& t) { t.field("Man", &HoverTrigger::Man); }

void registerShooterTypes(TypeRegistry& types) {
  types.add<standingEnemyScript>("standingEnemyScript");
  types.add<EnemyBulletScript>("EnemyBulletScript");
  types.add<EnemyBulletScript2>("EnemyBulletScript2");
  types.add<FlashMuzzle>("FlashMuzzle");
  types.add<StartFiring>("StartFiring");
  types.add<FiringStop>("FiringStop");
  types.add<StopEnemy>("StopEnemy");
  types.add<PlayerDetect>("PlayerDetect");
  types.add<PlayerDetected>("PlayerDetected");
  types.add<EnemyAttacks>("EnemyAttacks");
  types.add<GetIdle>("GetIdle");
  types.add<Sensor>("Sensor");
  types.add<VisibleTOENEMY>("VisibleTOENEMY");
  types.add<LostEnemy>("LostEnemy");
  types.add<HoverTrigger>("HoverTrigger");
}

}  // namespace hover::game
