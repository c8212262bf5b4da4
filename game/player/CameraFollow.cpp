/*
 * Each physics step looks up the object tagged "Player" if no target is held yet, then turns
 * toward it.
 */
#include "game/player/CameraFollow.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"

namespace hover::game {

void CameraFollow::fixedUpdate() {
  if (!transform) {
    GameObject* player = gameObject().world().findByTag("Player");
    if (!player) return;
    transform = Ref<Transform>(&player->transform());
  }
  Transform& self = Component::transform();
  Vec3 aim = transform->position();
  // Equal heights leave the line of sight level, so no pitch arises.
  if (isGorillaFollow) aim.y = self.position().y;
  self.lookAt(aim);
}

}  // namespace hover::game
