#pragma once
// The template-era screens' opening: a black overlay fades from opaque to clear
// (ease-out quadratic) and is hidden once its alpha is exactly 0.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover::game {

// A value tween of `owner` (it lives as long as the owner); nothing without an overlay.
void fadeOutBlackOverlay(Component& owner, GameObject* overlay, float seconds);

}  // namespace hover::game
