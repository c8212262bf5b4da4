/*
 * Turns trigger contacts into changes on other objects: each handler first filters who touched it,
 * then switches an object or component, or passes the news to EnemyVisit or Level_manager. The
 * triggers keep no record of earlier contacts, so a repeated entry repeats the action.
 */
#include "game/enemies/EnemySwitches.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/mission/Level_manager.hpp"

namespace hover::game {

bool isHovercraft(const Collider& other) { return other.gameObject().compareTag("Player"); }

void enableShooter(const GameObject* enemy) {
  if (!enemy) return;
  // Only the component is enabled; an inactive enemy object is not activated here.
  if (Ref<AIEnemy> shooter = enemy->getComponent<AIEnemy>()) shooter->setEnabled(true);
}

void StartFiring::onTriggerEnter(Collider& other) {
  if (isHovercraft(other) && HeliCopter) HeliCopter->setActive(true);
}

void FiringStop::onTriggerEnter(Collider& other) {
  if (!isHovercraft(other) || !HeliCopter) return;
  // Pending shots are cancelled while the helicopter still exists, before it is destroyed.
  if (Ref<AIEnemy> shooter = HeliCopter->getComponent<AIEnemy>()) shooter->stopFiring();
  engine().world().destroy(*HeliCopter);
}

void StopEnemy::onTriggerEnter(Collider& other) {
  if (other.gameObject().name().find("EnemyShip") == std::string::npos) return;
  // This clears the chase of EnemyVisit only; the one run by EnemyVisit2 ends through
  // silenceEscortShip.
  EnemyVisit::stopChase();
  engine().world().destroy(gameObject(), kLinger);
}

void PlayerDetect::onTriggerEnter(Collider& other) {
  if (!isHovercraft(other)) return;
  // The attack starts even when no banner is assigned, so this comes before the check on
  // Detected_TEXT.
  if (Level_manager::instance) Level_manager::instance->EnemyAttacksStart();
  if (!Detected_TEXT) return;
  Detected_TEXT->gameObject().setActive(true);
  Detected_TEXT->text = kDetectedText;
}

void PlayerDetected::onTriggerEnter(Collider& other) {
  if (isHovercraft(other) && Level_manager::instance) Level_manager::instance->L8AttackStart = true;
}

void EnemyAttacks::onTriggerEnter(Collider& other) {
  if (!isHovercraft(other)) return;
  for (const Ref<GameObject>& enemy : Enemies) enableShooter(enemy.get());
}

void GetIdle::start() {
  if (!Anim) Anim = gameObject().getComponent<Animator>();
}

void GetIdle::onTriggerEnter(Collider& other) {
  if (Anim && other.gameObject().name().find("Plane") != std::string::npos) Anim->setTrigger("Stop");
}

}  // namespace hover::game
