// The buttons and delayed calls of the drive: the anchor, the horn and the
// "Level1" steering tutorial.
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/setpieces/GateOpen.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

float BoatController::anchoredAccel(float accel, float smoothDeltaTime) {
  if (accel < 0) return accel;
  if (!(smoothDeltaTime > 0)) return 0;
  // Counted rather than subtracted one frame time at a time: a large drive and
  // a short frame would take millions of rounds, and in floats a step smaller
  // than the drive's precision would never bring it down at all.
  const double dt = smoothDeltaTime;
  const double steps = std::floor(static_cast<double>(accel) / dt) + 1;
  const auto out = static_cast<float>(static_cast<double>(accel) - steps * dt);
  return out < 0 ? out : -smoothDeltaTime;
}

void BoatController::Anchor_Click() {
  engine().time().setTimeScale(1);
  if (sceneName() == "Level1") {
    if (AnchorObj) AnchorObj->transform().setAsFirstSibling();
    if (const Ref<SteeringWheel> wheel = SteeringWheel::instance; wheel && wheel->TutFade)
      wheel->TutFade->setActive(false);
  }
  if (Throttle)
    if (const Ref<Scrollbar> bar = Throttle->getComponent<Scrollbar>()) bar->setValue(0.5f);
  accel = anchoredAccel(accel, time().smoothDeltaTime());
  idleEngine();
  AnchorClickBool = true;
}

// Where the mission has no horn gate the horn does nothing.
void BoatController::HornBtn() {
  if (GateOpen::instance) GateOpen::instance->Horn_Blow = true;
}

// Runs once for every step that scheduled it; only the first plays the sound.
void BoatController::Tutorial_2() {
  engine().time().setTimeScale(0.8f);
  if (engine().store().getInt(keys::TUTORIAL_OVER) != 1 && !onceOnly) SoundManager::play(SoundManager::Notification);
  if (const Ref<SteeringWheel> wheel = SteeringWheel::instance) {
    if (wheel->Group) wheel->Group->setActive(true);
    if (wheel->Switch_control_BTN) wheel->Switch_control_BTN->setActive(true);
    if (wheel->Group) wheel->Group->transform().setAsLastSibling();
  }
  if (const Ref<Level_manager> manager = Level_manager::instance; manager && manager->ThrottleObj) {
    Transform& throttle = manager->ThrottleObj->transform();
    throttle.setAsFirstSibling();
    if (Transform* hint = throttle.child(1)) hint->gameObject().setActive(false);
  }
  onceOnly = true;
}

}  // namespace hover::game
