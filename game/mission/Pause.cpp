/*
 * Runs the pause menu through tween callbacks: enabling the object scales the menu in, and the
 * last button's tween stops game time. Resuming restarts time, shrinks everything and lets the
 * last tween hide the object and bring the game controls back. Leaving by retry or exit skips the
 * tweens and changes the scene directly.
 */
#include "game/mission/Pause.hpp"

#include "engine/scene/SceneManager.hpp"
#include "engine/tween/Tween.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {
namespace {
constexpr float kPopSpeed = 3;
}  // namespace

// Panel and buttons pop in one after another; the game pauses when the last is in.
void Pause::onEnable() {
  tween::scaleTo(*PauseMenu, Vec3(1), {.speed = kPopSpeed, .delay = 0.3f, .ease = Ease::OutElastic});
  tween::scaleTo(*homeBtn, Vec3(1), {.speed = kPopSpeed, .delay = 0.6f, .ease = Ease::OutElastic});
  tween::scaleTo(*retryBtn, Vec3(1), {.speed = kPopSpeed, .delay = 0.8f, .ease = Ease::OutElastic});
  tween::scaleTo(*resumeBtn, Vec3(1),
                 {.speed = kPopSpeed, .delay = 1.0f, .ease = Ease::OutElastic, .onComplete = {*this, "pauseGame"}});
}

void Pause::pauseGame() { engine().time().setTimeScale(0); }

void Pause::Resume() {
  engine().time().setTimeScale(1);
  const TweenOptions shrink{.speed = kPopSpeed, .delay = 0.1f, .ease = Ease::OutElastic};
  tween::scaleTo(*PauseMenu, Vec3(0), shrink);
  tween::scaleTo(*homeBtn, Vec3(0), shrink);
  tween::scaleTo(*retryBtn, Vec3(0), shrink);
  TweenOptions last = shrink;
  // All four tweens share one delay, and just this one carries the callback, so resumeGame runs
  // once.
  last.onComplete = {*this, "resumeGame"};
  tween::scaleTo(*resumeBtn, Vec3(0), last);
}

void Pause::resumeGame() {
  // Deactivating here lets the next activation run onEnable, and so the pop-in, again.
  gameObject().setActive(false);
  if (GameScreen1) GameScreen1->setActive(true);
  if (GameScreen2) GameScreen2->setActive(true);
}

void Pause::Retry() {
  // The time scale is set on the engine's clock, so it is put back to 1 before the scene reloads.
  engine().time().setTimeScale(1);
  engine().system<SceneManager>().reload();
}

void Pause::Exit() {
  engine().time().setTimeScale(1);
  engine().system<SceneManager>().loadScene(scenes::Menu);
}

}  // namespace hover::game
