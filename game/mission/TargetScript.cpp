/*
 * Two entry points share one delayed shrink; showTarget also plays a sound before waiting.
 */
#include "game/mission/TargetScript.hpp"

#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"

namespace hover::game {

Routine TargetScript::showTarget() {
  SoundManager::play(SoundManager::INGAMEPOPUP);
  co_await shrinkAway();
}

Routine TargetScript::showTargetText() { co_await shrinkAway(); }

Routine TargetScript::shrinkAway() {
  co_await seconds(4);
  // The tween is started, not awaited, so the sound below plays during its 0.5 s delay.
  tween::scaleTo(gameObject(), Vec3(0), {.speed = 7, .delay = 0.5f, .ease = Ease::Spring});
  SoundManager::play(SoundManager::POPUP);
}

}  // namespace hover::game
