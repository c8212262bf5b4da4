/*
 * Moves the camera a fraction of the way to a followed point each frame and turns it towards a
 * second point. ChangeTrainCamera() sets both points and the drag box; touches then shift the
 * followed point, and the camera trails after it.
 */
#include "game/garage/PlayerSelectionCamera.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Time.hpp"

namespace hover::game {

namespace {
// Screen pixels of drag per unit the followed point moves.
constexpr float kPixelsPerUnit = 50;
}  // namespace

// On an 800 by 600 screen the drag area is x 100 to 700 and y 60 to 540.
void PlayerSelectionCamera::start() {
  const Vec2 screen = engine().system<Input>().screenSize();
  xTouchLowerPos = 0.125f * screen.x;
  xTouchHigherPos = screen.x - 0.125f * screen.x;
  yTouchLowerPos = screen.y / 10;
  yTouchHigherPos = screen.y - screen.y / 10;
}

// A point starting at (5, 1) may be dragged over x 3 to 7 and y 0 to 4.
void PlayerSelectionCamera::ChangeTrainCamera(const Ref<Transform>& followed, const Ref<Transform>& trainEngineTarget) {
  if (!followed) {
    _Target = _StaticPos;
    fHeightDamping = 2;
    return;
  }
  _Target = followed;
  target = trainEngineTarget;
  _targetStartPos = followed->localPosition();
  xLowerLimit = _targetStartPos.x - 2;
  xHigherLimit = _targetStartPos.x + 2;
  yLowerLimit = 0;
  yHigherLimit = _targetStartPos.y + 3;
}

void PlayerSelectionCamera::update() {
  if (!_Target) _Target = _StaticPos;
  const float dt = time().deltaTime();
  Transform& self = transform();
  if (target) {
    const Vec3 toTarget = target->position() - self.position();
    // A zero-length vector gives no direction to look in.
    if (glm::length(toTarget) > 1e-6f)
      self.setRotation(slerp(self.rotation(), lookRotation(toTarget), dt * rotationDamping));
  }
  if (_Target) self.setPosition(glm::mix(self.position(), _Target->position(), dt * fHeightDamping));
  const Input& input = engine().system<Input>();
  if (input.touchCount() > 0) handleTouch(input.touch(0));
}

void PlayerSelectionCamera::handleTouch(const Touch& touch) {
  const Vec3 at(touch.position, 0);
  if (touch.phase == TouchPhase::Began) {
    if (!_bIsTouch) {
      _bIsTouch = true;
      _startTouchPoint = at;
    }
    return;
  }
  if (!_bIsTouch) return;
  // The lifting touch still applies its last movement below.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) _bIsTouch = false;
  _currentTouchPoint = at;
  dragStep();
}

bool PlayerSelectionCamera::inDragArea(Vec3 point) const {
  return point.x >= xTouchLowerPos && point.x <= xTouchHigherPos && point.y >= yTouchLowerPos &&
         point.y <= yTouchHigherPos;
}

// Dragging right moves the point right; dragging up moves it down.
void PlayerSelectionCamera::dragStep() {
  // The start point advances with every step, so a drag that leaves the area stops having effect.
  if (!inDragArea(_startTouchPoint) || !_Target) return;
  const Vec3 delta = _currentTouchPoint - _startTouchPoint;
  // A drag of 100 pixels moves the point 2 units.
  _targetStartPos.x = std::clamp(_targetStartPos.x + delta.x / kPixelsPerUnit, xLowerLimit, xHigherLimit);
  _targetStartPos.y = std::clamp(_targetStartPos.y - delta.y / kPixelsPerUnit, yLowerLimit, yHigherLimit);
  _Target->setLocalPosition(_targetStartPos);
  _startTouchPoint = _currentTouchPoint;
}

}  // namespace hover::game
