/*
 * Switches one button from trigger callbacks; the repeated stay callback shows it again after
 * another collider's exit hid it.
 */
#include "game/mission/PlantMines.hpp"

#include "engine/physics/Collider.hpp"

namespace hover::game {

void PlantMines::onTriggerStay(Collider& other) {
  if (other.gameObject().compareTag("Player")) SetMines_Btn->setActive(true);
}

void PlantMines::onTriggerExit(Collider& /*other*/) { SetMines_Btn->setActive(false); }

}  // namespace hover::game
