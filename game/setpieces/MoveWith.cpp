/*
 * Copies the target's x, z and heading every frame, and turns trigger entries by tagged objects
 * into timed effects. The bullet alert is limited to one showing by onlyOnce, and HeliDestroyed
 * records that the helicopter's end has been played.
 */
#include "game/setpieces/MoveWith.hpp"

#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/SceneObjects.hpp"

namespace hover::game {

void MoveWith::start() { instance = Ref<MoveWith>(this); }

void MoveWith::update() {
  if (!target) return;
  const Vec3 at = target->position();
  transform().setPosition(Vec3(at.x, kDepth, at.z));
  const Vec3 ahead = target->forward();
  // Only the yaw is taken: atan2(x, z) gives 0 degrees for +Z and 90 for +X. A target facing
  // straight up or down has no heading, so the last rotation is kept.
  if (ahead.x != 0 || ahead.z != 0)
    transform().setRotation(fromEuler(Vec3(0, std::atan2(ahead.x, ahead.z) * kRad2Deg, 0)));
}

void MoveWith::onTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  if (go.compareTag("Bullet") && !onlyOnce) {
    onlyOnce = true;
    if (xyz_text) {
      xyz_text->gameObject().setActive(true);
      xyz_text->text = kAlertText;
    }
    invoke("TextOFF", kAlertSeconds);
  }
  if (go.compareTag("HeliEnemy")) {
    // The explosion is on for one second before delay removes the helicopter.
    setShown(ExplodeHeli, true);
    invoke("delay", kExplodeSeconds);
  }
}

void MoveWith::TextOFF() {
  if (xyz_text) xyz_text->gameObject().setActive(false);
}

void MoveWith::delay() {
  HeliDestroyed = true;
  if (HeliCopterEnemy) engine().world().destroy(*HeliCopterEnemy);
}

}  // namespace hover::game
