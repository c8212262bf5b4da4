/*
 * Toggles an animator between two opposite bools, with Click_Count choosing the next press: 0
 * sends the panel down, 1 brings it up.
 */
#include "game/mission/Target_click.hpp"

#include "engine/fx/Animator.hpp"

namespace hover::game {

void Target_click::start() {
  instance = Ref<Target_click>(this);
  Up = gameObject().getComponent<Animator>();
  OnlyOnStart = false;
}

void Target_click::OnTragetButton_Click() {
  if (OnlyOnStart || !Up) return;
  if (Click_Count == 1) {
    Up->setBool("Up", true);
    Up->setBool("Down", false);
    Click_Count = 0;
  } else if (Click_Count == 0) {
    // Just the press down enables the animator.
    Up->setEnabled(true);
    Up->setBool("Down", true);
    Up->setBool("Up", false);
    Click_Count = 1;
  }
}

}  // namespace hover::game
