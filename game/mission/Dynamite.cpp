/*
 * Connects a ring's trigger to its defuse button and, through the ring's name, to the bomb that
 * receives the ring number.
 */
#include "game/mission/Dynamite.hpp"

#include "engine/physics/Collider.hpp"
#include "game/mission/Grenade.hpp"

namespace hover::game {

void Dynamite::start() { instance = Ref<Dynamite>(this); }

void Dynamite::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  Diffuse_Btn->setActive(true);
  const RingOfBomb ring = bombOfRing(gameObject().name());
  // Null when the name fits no area or that area's bomb has not started.
  if (ring.bomb) ring.bomb->Count = ring.number;
}

void Dynamite::onTriggerExit(Collider& /*other*/) { Diffuse_Btn->setActive(false); }

}  // namespace hover::game
