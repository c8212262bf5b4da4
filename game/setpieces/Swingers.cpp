/*
 * Swings objects back and forth in two ways: SwingRotator turns a little each frame and flips its
 * flags by timed calls, while RopeJarAnimScript chains tweens whose completion names the next leg.
 */
#include "game/setpieces/Swingers.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/Tween.hpp"

namespace hover::game {

void SwingRotator::update() {
  const float step = speed * time().deltaTime();
  if (left) {
    transform().rotate(leftAxis(), step);
    // Moving `case1` on at once keeps the turn back from being booked again every frame. At speed
    // 30, Ltime 2 and Rtime 3 give about 60 degrees out and 90 back, so equal times are needed to
    // return to the same place.
    if (case1 == 1) {
      case1 = 2;
      invoke("left1", Ltime);
    }
  }
  if (right) {
    transform().rotate(-leftAxis(), step);
    if (case1 == 2) {
      case1 = 1;
      invoke("right1", Rtime);
    }
  }
}

void SwingRotator::left1() {
  left = false;
  right = true;
}

void SwingRotator::right1() {
  left = true;
  right = false;
}

void RopeJarAnimScript::start() {
  if (ismoveto) moveTo(movefrom, "onComp3");
  else swingTo(-Rotatevalue, "onComp1");
}

void RopeJarAnimScript::onComp1() { swingTo(Rotatevalue, "onComp2"); }
void RopeJarAnimScript::onComp2() { swingTo(-Rotatevalue, "onComp1"); }
void RopeJarAnimScript::onComp3() { moveTo(movefrom, "onComp4"); }
void RopeJarAnimScript::onComp4() { moveTo(moveto, "onComp3"); }

void RopeJarAnimScript::swingTo(float degrees, const char* next) {
  tween::rotate(gameObject(), axis, degrees, {.time = time, .ease = Ease::InOutQuad, .onComplete = {*this, next}});
}

void RopeJarAnimScript::moveTo(float value, const char* next) {
  tween::move(gameObject(), moveaxis, value, {.time = movetime, .ease = Ease::InOutQuad, .onComplete = {*this, next}});
}

}  // namespace hover::game
