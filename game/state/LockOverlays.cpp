/*
 * Switches each button's first child on or off by the button's position in the row.
 */
#include "game/state/LockOverlays.hpp"

#include "engine/object/Transform.hpp"

namespace hover::game {

void showLockOverlays(const std::vector<Ref<GameObject>>& buttons, int open) {
  for (std::size_t j = 0; j < buttons.size(); ++j) {
    const Ref<GameObject>& button = buttons[j];
    if (!button || button->transform().childCount() == 0) continue;
    // With open = 3, children of buttons 0..2 hide and those from 3 up show.
    button->transform().child(0)->gameObject().setActive(static_cast<int>(j) >= open);
  }
}

}  // namespace hover::game
