/*
 * Raises the gate a step at a time while the player's collider stays in the trigger and Horn_Blow
 * is set.
 */
#include "game/setpieces/GateOpen.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/time/Time.hpp"

namespace hover::game {

void GateOpen::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !Horn_Blow) return;
  Transform& gate = Gate->transform();
  // Tested before the step, so a gate rising straight up can pass 20 slightly: 19.99 plus 2 * 0.02
  // s gives 20.03.
  if (gate.position().y >= kTopHeight) return;
  gate.setPosition(gate.position() + gate.up() * (kRiseSpeed * time().deltaTime()));
}

}  // namespace hover::game
