/*
 * Steers the mission camera each frame in two stages: swipe turns touch movement into a yaw offset
 * and a height, then follow places the camera from them and aims it at the player. The swipe stage
 * runs even without a player, so momentum still fades.
 */
#include "game/player/Orbit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

void Orbit::start() {
  instance = Ref<Orbit>(this);
  const Vec2 screen = engine().system<Input>().screenSize();
  const float w = screen.x, h = screen.y;
  // On a 1000 by 600 screen the box runs from x 250 to about 631 and from y 120 to 500. It is
  // measured once, so a later change of screen size does not move it.
  x_point = 0.25f * w;
  y_point = h / 5;
  width_point = w - w / 2.71f;
  height_point = h - h / 6;
  damp_height = 10;
  damp_rotation = 50;
}

bool Orbit::insideSwipeBox(Vec2 p) const {
  return p.x > x_point && p.x < width_point && p.y > y_point && p.y < height_point;
}

// After the hovercraft and everything else has moved this frame.
void Orbit::lateUpdate() {
  swipe();
  if (player) follow();
}

void Orbit::swipe() {
  if (isrotateCam) {
    height = kDeathHeight;
    rot_offset_y += kDeathTurn;
  }
  const Input& input = engine().system<Input>();
  if (input.touchCount() == 1) readTouch(input.touch(0));
  else isScreenTouched = false;

  rot_offset_x = 0;
  // Momentum fades before it is used: a 12 pixel move at sensitivity 0.1 sets 1.2 and turns the
  // camera 1.08 degrees that frame, then 0.972 the next if the finger rests.
  offsetX *= kCoast;
  offsetY *= kCoast;
  rot_offset_y -= offsetX;
  height = std::clamp(height - offsetY, Clamp_ht_min, Clamp_ht_Max);
}

void Orbit::readTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began && insideSwipeBox(touch.position)) {
    touch_initialPos = Vec3(touch.position, 0);
    isScreenTouched = true;
    track(touch.position);
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    isScreenTouched = false;
  } else if (isScreenTouched) {
    track(touch.position);
  }
}

void Orbit::track(Vec2 position) {
  x_diff = position.x - touch_initialPos.x;
  y_diff = position.y - touch_initialPos.y;
  // Moving the reference point each time makes the next difference a step since the last reading,
  // not the whole swipe.
  touch_initialPos = Vec3(position, 0);
  if (std::abs(x_diff) > kMinSwipeStep) offsetX = x_diff * sensitivity;
  if (std::abs(y_diff) > kMinSwipeStep) offsetY = y_diff * sensitivity;
}

void Orbit::follow() {
  Transform& self = transform();
  const float dt = time().deltaTime();
  const float yaw = lerpAngle(yawOf(self.rotation()), yawOf(player->rotation()) - rot_offset_y, damp_rotation * dt);
  const float y = lerpClamped(self.position().y, player->position().y + height, damp_height * dt);
  Vec3 place = player->position() + fromEuler(Vec3(0, yaw, 0)) * Vec3(0, 0, -distance);
  place.y = y;
  self.setPosition(place);
  self.lookAt(*player);
}

}  // namespace hover::game
