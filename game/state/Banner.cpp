#include "game/state/Banner.hpp"

#include "engine/tween/Tween.hpp"

namespace hover::game {

void runBannerAnimation(GameObject& banner) {
  // Both are made now: the return waits 3 s from the call, by when the rise is done.
  tween::moveLocalY(banner, 8, {.time = 1, .ease = Ease::Spring});
  tween::moveLocalY(banner, 500, {.time = 1, .delay = 3, .ease = Ease::Spring});
}

}  // namespace hover::game
