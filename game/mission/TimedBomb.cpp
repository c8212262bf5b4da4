/*
 * Counts down two clocks in update and ends in an explosion or a finished defuse. beginDefuse
 * raises a flag that update reads to fill the ring, and the delayed OFF call lowers it and stops
 * both clocks. An explosion pushes nearby bodies and schedules Levelfail. Both flags are reached
 * by reference through virtual accessors, so the derived class stores them.
 */
#include "game/mission/TimedBomb.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/effects/Explosion.hpp"
#include "game/mission/Dynamite.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"

namespace hover::game {

void TimedBomb::start() { CountDown = delay; }

void TimedBomb::update() {
  const float dt = time().deltaTime();
  if (!timerStopped()) runClock();
  // At 0.1 per second an empty ring is full after the 10 s of kDefuseSeconds; change the two
  // constants together.
  if (clickedDiffuse()) FillRingImage->setFillAmount(FillRingImage->fillAmount() + kDefuseFillPerSecond * dt);
  // The flag is read again because runClock may just have set it, in which case the fuse no longer
  // moves.
  if (!timerStopped()) CountDown -= dt;
  // CountDown stays at or below zero afterwards, so Exploded keeps this branch from firing every
  // frame.
  if (CountDown <= 0 && !Exploded) {
    explode();
    Exploded = true;
  }
}

void TimedBomb::runClock() {
  gameTimer -= time().deltaTime();
  if (timer_Text) shownClock_.show(*timer_Text, Timer::clockOf(gameTimer), Timer::clockText);
  if (gameTimer <= 0) {
    area_.raiseBlast();
    explode();
    timerStopped() = true;
  }
}

void TimedBomb::explode() {
  explosionPush(engine(), transform().position(), ForceRadius, ExploForce);
  invoke("Levelfail", kLevelFailDelay);
}

void TimedBomb::Levelfail() {
  if (Tween2New::instance->Level_Failed_Why) Tween2New::instance->Level_Failed_Why->text = std::string(area_.failureText);
  Tween2New::instance->ShowUpgradePopUP_LF();
}

void TimedBomb::beginDefuse() {
  if (Dynamite::instance) Dynamite::instance->Diffuse_Btn->getComponent<Button>()->interactable = false;
  // All three buttons are locked, not just this area's, until OFF unlocks them. Both clocks keep
  // running meanwhile.
  setAreaButtonsInteractable(false);
  DiffuseImg->setActive(true);
  clickedDiffuse() = true;
  invoke("OFF", kDefuseSeconds);
}

void TimedBomb::OFF() {
  setAreaButtonsInteractable(true);
  Level_manager::instance->DiffuseCount += 1;
  clickedDiffuse() = false;
  DiffuseImg->setActive(false);
  if (Dynamite::instance) Dynamite::instance->Diffuse_Btn->setActive(false);
  timerStopped() = true;
  if (timer_Text) timer_Text->gameObject().setActive(false);
  // Count 0 means no ring was recorded: the bomb still counts as defused, but its placement and
  // button stay.
  if (Count >= 1 && Count <= 3) {
    removePlacement();
    retireAreaButton();
  }
}

GameObject& TimedBomb::areaButton(int index) const {
  const Ref<GameObject>& button = index == 0 ? Diffuse1BTN : index == 1 ? Diffuse2BTN : Diffuse3BTN;
  return *button;
}

void TimedBomb::setAreaButtonsInteractable(bool on) {
  for (int i = 0; i < 3; ++i) areaButton(i).getComponent<Button>()->interactable = on;
}

// The area's children are its three possible placements; ring n guards child n - 1.
void TimedBomb::removePlacement() {
  // area_.area is a pointer to a Level_manager field, so the area's data selects which object is
  // looked up.
  const Ref<GameObject>& areaObject = (*Level_manager::instance).*area_.area;
  if (Transform* placement = areaObject->transform().child(Count - 1))
    engine().world().destroy(placement->gameObject());
}

void TimedBomb::retireAreaButton() {
  GameObject& button = areaButton(area_.button);
  if (area_.retireFullButton) {
    button.getComponent<Image>()->setEnabled(false);
    if (Transform* label = button.transform().child(0)) label->gameObject().setActive(false);
    button.getComponent<Button>()->interactable = false;
  }
  button.setActive(false);
}

}  // namespace hover::game
