/*
 * Each update copies the camera's rotation to both objects; their positions stay untouched.
 */
#include "game/player/HitTarget.hpp"

#include "engine/object/GameObject.hpp"

namespace hover::game {

void HitTarget::update() {
  const Quat aim = MainCam->transform().rotation();
  Emit_Point->transform().setRotation(aim);
  Arrow->transform().setRotation(aim);
}

}  // namespace hover::game
