/*
 * Holds the blast consequences that several effects share, reaching the hovercraft and the mission
 * through their static instances and doing nothing when those are unset.
 */
#include "game/effects/Explosion.hpp"

#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Image.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void explosionPush(Engine& engine, Vec3 centre, float radius, float force) {
  for (const Ref<Collider>& hit : engine.system<PhysicsWorld>().overlapSphere(centre, radius)) {
    if (!hit) continue;
    // Colliders without a rigidbody, such as fixed scenery, are passed over.
    if (Ref<Rigidbody> body = hit->attachedRigidbody()) body->addExplosionForce(force, centre, radius);
  }
}

void hurtHovercraft(float health, float bar, bool showHit) {
  HoverOperation* hover = HoverOperation::instance.get();
  if (!hover) return;
  hover->HoverCraft_Health -= health;
  if (hover->GreenBarHover) hover->GreenBarHover->setFillAmount(hover->GreenBarHover->fillAmount() - bar);
  // The routine is started on the hovercraft, not on the blasting object, which may be about to be
  // removed.
  if (showHit) hover->startRoutine(hover->showPlayerHitEffect());
}

void countKill() {
  if (Level_manager::instance) Level_manager::instance->EnemyKills_Count += 1;
}

}  // namespace hover::game
