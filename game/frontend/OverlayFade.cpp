/*
 * Drives an overlay's alpha down with a value tween and deactivates the object at the end.
 */
#include "game/frontend/OverlayFade.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"

namespace hover::game {

void fadeOutBlackOverlay(Component& owner, GameObject* overlay, float seconds) {
  if (!overlay) return;
  // The update callback outlives this call, so it holds a Ref and tests it each time.
  const Ref<GameObject> target(overlay);
  tween::valueTo(owner, 1, 0, {.time = seconds, .ease = Ease::OutQuad, .onUpdate = [target](float alpha) {
                                 if (!target) return;
                                 if (const auto image = target->getComponent<Image>()) image->color = Vec4(0, 0, 0, alpha);
                                 if (alpha == 0) target->setActive(false);
                               }});
}

}  // namespace hover::game
