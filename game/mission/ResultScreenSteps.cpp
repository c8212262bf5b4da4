/*
 * Free functions that move, scale and cue the objects handed to them, keeping no state of their
 * own. The offers' animators are stopped first and switched on later by the delayed routine, while
 * the scaling is left to tweens.
 */
#include "game/mission/ResultScreenSteps.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/tween/Tween.hpp"
#include "game/mission/Level_manager.hpp"

namespace hover::game::results {
namespace {
constexpr Vec3 kChestScale(0.376f, 0.367f, 0.367f);
constexpr Vec3 kChestGlowScale(0.276f, 0.267f, 0.267f);
constexpr float kChestTime = 0.5f;

void setAnimator(const Ref<GameObject>& go, bool on) {
  if (!go) return;
  if (Ref<Animator> a = go->getComponent<Animator>()) a->setEnabled(on);
}
}  // namespace

void tidyAway(GameObject& group, std::initializer_list<Ref<GameObject>> controls) {
  // A deactivated parent hides its children, so the controls need no setActive calls of their own.
  for (const Ref<GameObject>& c : controls) c->transform().setParent(&group.transform());
  group.setActive(false);
}

void scaleChestAndOffers(GameObject& chest, GameObject& watchVideo, GameObject& unlock, float delay, Ease ease) {
  const TweenOptions options{.time = kChestTime, .delay = delay, .ease = ease};
  tween::scaleTo(chest, kChestScale, options);
  // The glow belongs to the level manager and is skipped when either is absent; the other three
  // objects are required.
  if (Level_manager::instance && Level_manager::instance->chest_glow)
    tween::scaleTo(*Level_manager::instance->chest_glow, kChestGlowScale, options);
  tween::scaleTo(watchVideo, Vec3(1), options);
  tween::scaleTo(unlock, Vec3(1), options);
}

void stopAnimators(std::initializer_list<Ref<GameObject>> objects) {
  for (const Ref<GameObject>& go : objects) setAnimator(go, false);
}

// The refs are taken by value because the coroutine outlives the call and needs its own copies
// while it waits.
Routine startOfferAnimators(float delay, Ref<GameObject> unlock, Ref<GameObject> watchVideo) {
  co_await seconds(delay);
  setAnimator(unlock, true);
  setAnimator(watchVideo, true);
}

}  // namespace hover::game::results
