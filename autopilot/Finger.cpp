/*
 * Turns presses, moves and lifts into touches queued on Input under one id, keeping the last point
 * so that a lift ends where the finger was.
 */
#include "autopilot/Finger.hpp"

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"

namespace hover::autopilot {

void Finger::press(Vec2 at) {
  engine_.system<Input>().queueTouch(TouchPhase::Began, at, id_);
  down_ = true;
  at_ = at;
}

void Finger::moveTo(Vec2 at) {
  engine_.system<Input>().queueTouch(TouchPhase::Moved, at, id_);
  at_ = at;
}

void Finger::lift() {
  if (!down_) return;
  engine_.system<Input>().queueTouch(TouchPhase::Ended, at_, id_);
  down_ = false;
}

}  // namespace hover::autopilot
