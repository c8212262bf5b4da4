/*
 * Takes bazooka hits off a shooter's health and, when that runs out, switches the helicopter's
 * components from flying to falling; a timed call then hands the ending to MoveWith.
 */
#include "game/effects/HeliDestroy.hpp"

#include "engine/host/Engine.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/setpieces/MoveWith.hpp"
#include "game/setpieces/Rotators.hpp"

namespace hover::game {

void HeliDestroy::onCollisionEnter(const Collision& collision) {
  if (!collision.compareTag("Bazooka")) return;
  Ref<AIEnemy> shooter = AIEnemy::of(gameObject());
  if (!shooter) return;
  shooter->enemyHealth -= kHealthPerHit;
  if (shooter->enemyHealth <= 0) fall();
}

void HeliDestroy::fall() {
  if (ExplosionParticle) ExplosionParticle->setActive(true);
  // Following is switched off so that it no longer steers the helicopter while gravity and the
  // spin take over.
  if (Ref<Follow> follow = gameObject().getComponent<Follow>()) follow->setEnabled(false);
  if (Ref<Rigidbody> body = gameObject().getComponent<Rigidbody>()) body->setUseGravity(true);
  if (Ref<MoverRotator> spin = gameObject().getComponent<MoverRotator>()) spin->setEnabled(true);
  invoke("delay", kFallSeconds);
}

void HeliDestroy::delay() {
  if (Ref<MoverRotator> spin = gameObject().getComponent<MoverRotator>()) spin->isMovable = false;
  MoveWith* follower = MoveWith::instance.get();
  // Without a MoveWith in the scene the spin still ends, but no explosion is shown and the wreck
  // is not removed from here.
  if (!follower) return;
  if (follower->ExplodeHeli) follower->ExplodeHeli->setActive(true);
  follower->HeliDestroyed = true;
  if (follower->HeliCopterEnemy) engine().world().destroy(*follower->HeliCopterEnemy, kWreckDelay);
}

}  // namespace hover::game
