/*
 * Opens and closes a hiding zone by the passes of a patrol boat. The sensor's counter decides what
 * a pass does, and delayed calls move the counter on between passes. The sensor reaches the zone
 * through a static instance that the zone sets in `start`. The zone's own trigger shows the hint
 * and, on a real departure, turns the boat on the hovercraft.
 */
#include "game/enemies/PatrolSensor.hpp"

#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/EnemySwitches.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/SwitchHoverCraft.hpp"

namespace hover::game {

void Sensor::start() { instance = Ref<Sensor>(this); }

void Sensor::update() {
  if (SwitchHoverCraft::switchedInMission()) engine().world().destroy(gameObject());
}

void Sensor::onTriggerEnter(Collider& other) {
  if (isHovercraft(other) && Level_manager::instance) Level_manager::instance->EnemyAttacksStart();
  // Matches any part of the name, so a boat with a prefix or suffix still counts.
  if (other.gameObject().name().find(kPatrolName) != std::string::npos) patrolPassed();
}

void Sensor::patrolPassed() {
  const Ref<VisibleTOENEMY> zone = VisibleTOENEMY::instance;
  switch (EnterCount) {
    case 0:
      if (zone) zone->setOpen(true);
      // At 3 a further pass falls to the default case until `Set1` runs.
      EnterCount = 3;
      invoke("Set1", kOpenAfter);
      break;
    case 1:
      if (zone) {
        zone->setOpen(false);
        // The exit handler returns early while the zone closes, so the alert has to be hidden
        // here.
        zone->hideAlert();
      }
      EnterCount = 2;
      invoke("SetCount0", kResetAfter);
      break;
    default:
      break;
  }
}

void Sensor::Set1() { EnterCount = 1; }
void Sensor::SetCount0() { EnterCount = 0; }

void VisibleTOENEMY::start() { instance = Ref<VisibleTOENEMY>(this); }

// Closing the zone is not the hovercraft leaving it: the exit that switching
// the trigger off delivers is not a departure.
void VisibleTOENEMY::setOpen(bool open) {
  const Ref<Collider> zone = gameObject().getComponent<Collider>();
  if (!zone) return;
  closing_ = !open;
  zone->setEnabled(open);
  closing_ = false;
}

void VisibleTOENEMY::hideAlert() {
  if (AlertText) AlertText->gameObject().setActive(false);
}

void VisibleTOENEMY::onTriggerStay(Collider& other) {
  if (!isHovercraft(other) || !AlertText) return;
  AlertText->gameObject().setActive(true);
  AlertText->text = kHideText;
}

void VisibleTOENEMY::onTriggerExit(Collider& /*other*/) {
  if (closing_) return;
  hideAlert();
  if (!MilitryAIEnemy) return;
  if (Ref<PathMover> path = MilitryAIEnemy->getComponent<PathMover>()) {
    path->stop();
    path->setEnabled(false);
  }
  // One step per exit: a smoothed frame time of 0.02 seconds gives 30 × 0.02 = 0.6 units.
  chasePlayer(*MilitryAIEnemy, kStepSpeed * time().smoothDeltaTime());
  if (Level_manager::instance) enableShooter(Level_manager::instance->watchTower.get());
  enableShooter(MilitryAIEnemy.get());
}

}  // namespace hover::game
