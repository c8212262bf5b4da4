/*
 * Runs the depot scene as a chain of delayed calls begun by the collect button. Each step queues
 * the next by name, and delay2 gives back the camera, overlays and hovercraft before it destroys
 * the object. Several references are used without a null test, so the required ones must be set
 * and an AudioSource must sit on the same object.
 */
#include "game/setpieces/CollectSupplies.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/setpieces/Rotators.hpp"

namespace hover::game {

void CollectSupplies::start() { trkSource = gameObject().getComponent<AudioSource>(); }

void CollectSupplies::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (BoatController::instance) BoatController::instance->Anchor_Click();
  setShown(Collect_btn, true);
}

void CollectSupplies::onTriggerExit(Collider& /*other*/) { setShown(Collect_btn, false); }

void CollectSupplies::Colect_Btn_Click() {
  trkSource->playOneShot(Metal_Gate);
  tween::moveLocalX(*Gate, kGateOpenX, {.time = kGateSeconds});
  // The truck waits until the gate tween is over: gate from 0 to 4 s, drive from 4 to 11 s,
  // instruction from 11 to 13 s.
  invoke("Move_Truck", kGateSeconds);
  showDepotScene(true);
  SoundManager::play(SoundManager::NEC);
  holdHovercraft(true);
}

void CollectSupplies::Move_Truck() {
  trkSource->playOneShot(trk_Sound);
  turnWheels(true);
  Medal_Group->setActive(true);
  Lorry->getComponent<PathMover>()->setEnabled(true);
  invoke("Delay", kDriveSeconds);
}

void CollectSupplies::Delay() {
  setShown(Instr_Text, true);
  invoke("delay2", kInstructionSeconds);
  setShown(Collect_btn, false);
}

void CollectSupplies::delay2() {
  // Hidden a second time because onTriggerStay shows the button again while the player is still in
  // the trigger.
  setShown(Collect_btn, false);
  setShown(Sup_false, false);
  setShown(Sup_true, true);
  showDepotScene(false);
  holdHovercraft(false);
  turnWheels(false);
  // Comes last, since the steps above still work through this component's references.
  engine().world().destroy(gameObject());
}

// The depot camera in place of the play camera, without the mission's overlays.
void CollectSupplies::showDepotScene(bool on) {
  SceneCam->setActive(on);
  Main_Cam->setActive(!on);
  Scene_Canvas->setActive(!on);
  MiniCan->setActive(!on);
}

void CollectSupplies::holdHovercraft(bool held) {
  if (!HoverOperation::instance) return;
  // While kinematic, the body is not moved by forces or gravity.
  if (Ref<Rigidbody> body = HoverOperation::instance->gameObject().getComponent<Rigidbody>()) body->setIsKinematic(held);
}

void CollectSupplies::turnWheels(bool on) {
  for (const Ref<GameObject>& wheel : {wheel1, wheel2})
    if (Ref<MoverRotator> spin = wheel->getComponent<MoverRotator>()) spin->setEnabled(on);
}

}  // namespace hover::game
