/*
 * Sorts whatever the projectile touches by tag and turns each touch into damage, spawned effects
 * and delayed removals. Solid collisions pass from onCollisionEnter to the hit helpers, while
 * triggers lead only to openCrate. State outlives a single hit: onlyonce and once limit repeated
 * effects, and Temp_Gamo holds a mine until Check runs. Check and resetfalse are started by name
 * through invoke.
 */
#include "game/effects/BlastOnTrigger.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/effects/Explosion.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/standingEnemyScript.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void BlastOnTrigger::start() {
  instance = Ref<BlastOnTrigger>(this);
  Anim = gameObject().getComponent<Animator>();
  CrateSound = gameObject().getComponent<AudioSource>();
}

void BlastOnTrigger::onCollisionEnter(const Collision& collision) {
  // Scheduled before the null check, so a collision without an object still ends the projectile.
  // The delay exceeds both kHitPause and kMineHideDelay, so calls invoked by the first hit come
  // due before the removal.
  engine().world().destroy(gameObject(), kLifeAfterHit);
  GameObject* other = collision.gameObject.get();
  if (!other) return;
  if (other->compareTag("Enemy")) hitEnemy(*other);
  if (other->compareTag("StandingEnemy")) hitStandingEnemy(*other);
  if (other->compareTag("Boom")) hitMine(*other);
  if (other->compareTag("barrel")) hitBarrel(*other);
}

void BlastOnTrigger::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Crates")) openCrate(other.gameObject());
}

void BlastOnTrigger::blastHere() {
  if (BlastEffect) BlastEffect.instantiate(engine(), transform().position(), transform().rotation());
}

// A boat's shooter may sit on the hull or on a gunner below it.
void BlastOnTrigger::hitEnemy(GameObject& enemy) {
  tempShipEnemy = Ref<GameObject>(&enemy);
  blastHere();
  Ref<AIEnemy> shooter = enemy.getComponentInChildren<AIEnemy>(true);
  if (!shooter) return;  // nothing to damage: the blast only
  // A shooter at health 2 with a full bar drops to 1 and 0.8; another enemy collision in the next
  // second skips this block but still reaches the health check below.
  if (!onlyonce) {
    shooter->enemyHealth -= kEnemyHealthPerHit;
    if (Image* bar = shooter->AIEnemy_healthBar.get()) bar->setFillAmount(bar->fillAmount() - kEnemyBarPerHit);
    onlyonce = true;
    invoke("resetfalse", kHitPause);
  }
  if (shooter->enemyHealth > 0) return;
  engine().world().destroy(enemy, kEnemyRemoveDelay);
  countKill();
  if (AfterBurnerEnemyDestroy)
    AfterBurnerEnemyDestroy.instantiate(engine(), enemy.transform().position(), enemy.transform().rotation());
}

void BlastOnTrigger::hitStandingEnemy(GameObject& enemy) {
  blastHere();
  Ref<standingEnemyScript> standing = standingEnemyScript::of(enemy);
  if (!standing) return;
  // Waking comes before the range check, so a shooter too far away to lose shield is still
  // enabled.
  if (!once) {
    standing->setEnabled(true);
    once = true;
  }
  const AIEnemy* anyShooter = AIEnemy::instance.get();
  const GameObject* player = anyShooter ? anyShooter->Player.get() : nullptr;
  if (!player) return;  // no shooter knows the hovercraft: the shield is not in reach
  if (distance(enemy.transform().position(), player->transform().position()) > kShieldRange) return;
  standing->enemySheild -= 1;
  if (standing->enemySheild <= 0) countKill();
}

void BlastOnTrigger::hitMine(GameObject& mine) {
  // Check takes no arguments, so the mine is handed over in this field.
  Temp_Gamo = Ref<GameObject>(&mine);
  blastHere();
  invoke("Check", kMineHideDelay);
}

void BlastOnTrigger::Check() {
  SoundManager::play(SoundManager::GEARSHIFT);
  yes = false;
  if (Temp_Gamo) Temp_Gamo->setActive(false);
}

void BlastOnTrigger::hitBarrel(GameObject& barrel) {
  if (Big_Blast) Big_Blast.instantiate(engine(), barrel.transform().position(), barrel.transform().rotation());
  HoverOperation* hover = HoverOperation::instance.get();
  if (hover && hover->EGo) engine().world().destroy(*hover->EGo);
}

void BlastOnTrigger::openCrate(GameObject& crate) {
  // Copied before the crate is destroyed, because both the item's placement and the later range
  // check need them.
  const Vec3 where = crate.transform().position();
  const Quat turn = crate.transform().rotation();
  engine().world().destroy(crate);
  if (Random_Elements.empty()) return;
  // The upper bound is excluded: three templates give 0, 1 or 2. The empty check above keeps the
  // range from being 0 to 0.
  const int drawn = engine().random().rangeExclusive(0, static_cast<int>(Random_Elements.size()));
  const ObjectTemplate& chosen = Random_Elements[static_cast<std::size_t>(drawn)];
  if (!chosen) return;
  Item = chosen.instantiate(engine(), where, turn);
  // An exact match on the spawned object's name, "(Clone)" included, so renaming the template
  // would end the damage.
  if (!Item || Item->name() != kDamageItemName) return;
  const HoverOperation* hover = HoverOperation::instance.get();
  if (hover && distance(where, hover->transform().position()) <= kCrateDamageRange)
    hurtHovercraft(kCrateHealthCost, kCrateBarCost);
}

void BlastOnTrigger::resetfalse() { onlyonce = false; }

}  // namespace hover::game
