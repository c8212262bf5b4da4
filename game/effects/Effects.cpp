/*
 * Reacts to touches, frames and timers by switching prepared effect objects on or off, spawning
 * copies from templates and scheduling removals. The components work independently of each other;
 * those with a delayed step reach it through invoke or a timed destroy.
 */
#include "game/effects/Effects.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hover::game {

void BoomEffect::onTriggerEnter(Collider& other) {
  // The whole name must match, unlike in BlastArea, where finding the missile's name anywhere is
  // enough, so "MissileDrop2(Clone)" passes there.
  if (other.gameObject().name() != kShellName) return;
  engine().world().destroy(other.gameObject());
  if (blastEffect) blastEffect->setActive(true);
  if (Smoke) Smoke->setActive(true);
  // OFF hides just the flash; the smoke stays on.
  invoke("OFF", kFlashSeconds);
}

void BoomEffect::OFF() {
  if (blastEffect) blastEffect->setActive(false);
}

void BlastArea::onTriggerEnter(Collider& other) {
  const GameObject& missile = other.gameObject();
  if (missile.name().find(kMissileName) == std::string::npos) return;
  if (AfterBurnerTemplate)
    AfterBurnerTemplate.instantiate(engine(), missile.transform().position(), missile.transform().rotation());
}

void BlastPLane::onCollisionEnter(const Collision& collision) {
  if (GameObject* other = collision.gameObject.get()) engine().world().destroy(*other, kRemoveDelay);
  engine().world().destroy(gameObject(), kRemoveDelay);
  if (Blast) Blast->setActive(true);
}

void SelfDestroy::update() {
  if (Ref<Rigidbody> body = gameObject().getComponent<Rigidbody>()) body->addForce(transform().forward() * kThrust);
}

void SelfDestroy::onCollisionEnter(const Collision& collision) {
  // Requested before the null check, so a collision without an object also ends the projectile.
  engine().world().destroy(gameObject());
  GameObject* other = collision.gameObject.get();
  if (!other) return;
  if (BlastEffect) BlastEffect.instantiate(engine(), other->transform().position(), other->transform().rotation());
  if (!other->compareTag("Enemy")) return;
  // An enemy hit leaves two blasts: one at the enemy, from the line above the tag check, and this
  // one at the projectile.
  if (BlastEffect) BlastEffect.instantiate(engine(), transform().position(), transform().rotation());
  engine().world().destroy(*other);
}

void DisableEffect::onEnable() { invoke("Disable", kShownSeconds); }

void DisableEffect::Disable() { gameObject().setActive(false); }

void DestroyTimed::start() { engine().world().destroy(gameObject(), time_); }

void ChangeAttackTag::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Player")) ChangeTag = true;
}

}  // namespace hover::game
