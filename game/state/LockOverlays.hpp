#pragma once
// Lock overlays of a row of mission buttons: child 0 of button j shows exactly
// when j is `open` or more (missions 1 to `open` can be started).

#include <vector>

#include "engine/object/GameObject.hpp"

namespace hover::game {

void showLockOverlays(const std::vector<Ref<GameObject>>& buttons, int open);

}  // namespace hover::game
