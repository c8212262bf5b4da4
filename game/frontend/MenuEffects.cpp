/*
 * Restarts an element's entrance on each enable: running tweens are stopped and the resting
 * position or scale is put back before the new tween starts, so an interrupted entrance leaves no
 * offset behind.
 */
#include "game/frontend/MenuEffects.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/object/Transform.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/Tween.hpp"

namespace hover::game {

Vec3 slideInOffset(eMOVE_MODE mode, float distance) {
  switch (mode) {
    case eMOVE_MODE::Up: return {0, distance, 0};
    case eMOVE_MODE::Down: return {0, -distance, 0};
    case eMOVE_MODE::Left: return {-distance, 0, 0};
    case eMOVE_MODE::Right: return {distance, 0, 0};
  }
  return Vec3(0);
}

void MoveEffectHandler::onEnable() {
  Transform& t = transform();
  // Recorded before the first slide moves the object; later enables may find it halfway.
  if (_InitialPosition == Vec3(0)) _InitialPosition = t.localPosition();
  tween::stopAll(gameObject());
  t.setLocalPosition(_InitialPosition);
  tween::moveFrom(gameObject(), slideInOffset(_moveMode, defaultValue), {.time = moveTime, .delay = moveDelay});
}

void ScaleEffectHandler::onEnable() {
  if (myAnimator) myAnimator->setEnabled(false);
  tween::stopAll(gameObject());
  transform().setLocalScale(Vec3(1));
  // The callback holds its own reference to the animator, so it does not reach through this
  // component when the tween ends.
  const Ref<Animator> animator = myAnimator;
  tween::scaleFrom(gameObject(), Vec3(0), {.time = scaleTime, .delay = scaleDelay, .onComplete = [animator] {
                                             if (animator) animator->setEnabled(true);
                                           }});
}

void StarRotation::update() {
  const float dt = time().deltaTime();
  // With z_rot 90, a 0.02 second frame turns 1.8 degrees.
  transform().rotate(Vec3(static_cast<float>(x_rot), static_cast<float>(y_rot), static_cast<float>(z_rot)) * dt);
}

}  // namespace hover::game
