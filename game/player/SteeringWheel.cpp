// Turning the wheel, the arrow buttons and the switch between them.
#include "game/player/SteeringWheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

// The angle carries no side: a pointer straight right and one straight left both give 90, so
// `drag` has to pick the sign from the half the pointer is in.
float SteeringWheel::pointerAngle(Vec2 centre, Vec2 pointer) { return angleBetween(Vec2(0, 1), pointer - centre); }

float SteeringWheel::returnedAngle(float angle, float speed, float seconds) {
  const float d = speed * seconds;
  // A step longer than what is left ends at 0 instead of swinging past it: at 200 degrees per
  // second over 0.02 s the step is 4, so 50 becomes 46 and 3 becomes 0.
  if (std::fabs(d) > std::fabs(angle)) return 0;
  return angle > 0 ? angle - d : angle + d;
}

// A largest angle of 0 reads as no steering rather than dividing by zero; 100 of 200 gives 0.5.
float SteeringWheel::GetAngle() const { return maximumSteeringAngle != 0 ? wheelAngle / maximumSteeringAngle : 0.0f; }

bool SteeringWheel::tutorialOver() const { return engine().store().getInt(keys::TUTORIAL_OVER) == 1; }

void SteeringWheel::start() {
  inLevel1_ = missionOfScene(engine().system<SceneManager>().activeSceneName()) == 1;
  if (UI_Element) {
    rectT = UI_Element->gameObject().getComponent<RectTransform>();
    bindPointer();
  }
  if (rectT) {
    const auto corners = rectT->screenCorners();
    // Opposite corners average to the middle. It is taken once, here, and every later press and
    // drag is measured from it.
    const Vec2 mid = (corners[0] + corners[2]) * 0.5f;
    centerPoint_x = mid.x;
    centerPoint_y = mid.y;
  }
  instance = Ref<SteeringWheel>(this);
}

void SteeringWheel::bindPointer() {
  PointerEvents& events = PointerEvents::on(UI_Element->gameObject());
  events.pointerDown.add(*this, [this](const PointerEvent& e) { press(e.position); });
  events.dragged.add(*this, [this](const PointerEvent& e) { drag(e.position); });
  events.pointerUp.add(*this, [this](const PointerEvent& e) { release(e.position); });
}

void SteeringWheel::update() {
  if (!wheelBeingHeld && wheelAngle != 0)
    wheelAngle = returnedAngle(wheelAngle, wheelReleasedSpeed, time().deltaTime());
  // Negated because a positive z rotation turns counter-clockwise, while a positive wheel angle
  // means right.
  if (rectT) rectT->transform().setLocalEulerAngles(Vec3(0, 0, -wheelAngle));
  holdArrows();
}

// After the return and the drawing, so a held arrow steers at full lock every frame.
void SteeringWheel::holdArrows() {
  if (right) wheelAngle = kArrowLock;
  // With both arrows held, left wins, because it is written last.
  if (left) wheelAngle = -kArrowLock;
  if (!(left || right) || !Switch_control_BTN || !inLevel1()) return;
  for (int i = 0; i < 2; ++i)
    if (Transform* hint = Switch_control_BTN->transform().child(i)) hint->gameObject().setActive(false);
}

void SteeringWheel::press(Vec2 pointer) {
  wheelBeingHeld = true;
  // Starting from the touched angle keeps the wheel from jumping to the finger on a press.
  wheelPrevAngle = pointerAngle(centre(), pointer);
}

void SteeringWheel::drag(Vec2 pointer) {
  const float a = pointerAngle(centre(), pointer);
  if (glm::distance(pointer, centre()) > kDeadZone) {
    // Clockwise is positive on both halves: from 30 to 50 degrees on the right adds 20, and from
    // 50 to 30 on the left subtracts -20, which also adds 20.
    if (pointer.x > centerPoint_x) wheelAngle += a - wheelPrevAngle;
    else wheelAngle -= a - wheelPrevAngle;
  }
  // The absolute value keeps the lower bound below the upper one, as std::clamp requires, even for
  // a negative maximum.
  wheelAngle = std::clamp(wheelAngle, -std::fabs(maximumSteeringAngle), std::fabs(maximumSteeringAngle));
  // Moves on even while the wheel is at its limit, so turning back takes effect at once.
  wheelPrevAngle = a;
}

void SteeringWheel::release(Vec2 pointer) {
  // Applies the last stretch of movement before the wheel is let go and `update` starts its
  // return.
  drag(pointer);
  starHintOnce();
  wheelBeingHeld = false;
}

// Each call made before the hint has first run schedules one more.
void SteeringWheel::starHintOnce() {
  if (!onlyoncetut && inLevel1()) invoke("CollectStar", 2);
}

void SteeringWheel::TurnRightBtn() {
  starHintOnce();
  if (TutFade) TutFade->setActive(false);
  right = true;
}

void SteeringWheel::TurnLeftBtn() {
  starHintOnce();
  if (TutFade) TutFade->setActive(false);
  left = true;
}

// Clears both arrows whichever was lifted; from 200, at the default speed, the wheel then needs
// one second to return to 0.
void SteeringWheel::pointerUpRL() {
  left = false;
  right = false;
}

void SteeringWheel::Switch_Controls() {
  const Ref<Image> wheelImage = SteeringWheelObj ? SteeringWheelObj->getComponent<Image>() : Ref<Image>();
  if (Count == 1) {
    if (Group) Group->setActive(false);
    if (wheelImage) wheelImage->setEnabled(true);
    Count = 0;
  } else if (Count == 0) {
    if (wheelImage) wheelImage->setEnabled(false);
    if (Group) Group->setActive(true);
    Count = 1;
  }
}

}  // namespace hover::game
