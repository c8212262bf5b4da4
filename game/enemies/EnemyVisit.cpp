/*
 * Plays the two prisoner pick-ups as timed scenes. The hovercraft's entry swaps cameras, hides the
 * controls and shows the prisoners; steps booked with invoke then bring in the helicopter or the
 * escort ship and give the controls back. While a visit's ready flag is set, its update moves its
 * ship towards the hovercraft. EnemyVisit2 relies on EnemyVisit::instance for the prisoner count
 * and the controls, and goes without them when there is none.
 */
#include "game/enemies/EnemyVisit.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Radar.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/EnemySwitches.hpp"
#include "game/enemies/FishPointsScript.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game {
namespace {

void show(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

void showImage(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (Ref<Image> image = object->getComponent<Image>()) image->setEnabled(on);
}

template <class T>
void enable(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (Ref<T> c = object->getComponent<T>()) c->setEnabled(on);
}

void showPrisoners(const Ref<GameObject>& a, const Ref<GameObject>& b, const Ref<GameObject>& c) {
  show(a, true);
  show(b, true);
  show(c, true);
}

void disableCollider(Component& pickUp) {
  if (Ref<Collider> collider = pickUp.gameObject().getComponent<Collider>()) collider->setEnabled(false);
}

// The escort ship's own shooter, else the first among its active children.
Ref<AIEnemy> shooterOf(const GameObject& go) {
  if (Ref<AIEnemy> own = go.getComponent<AIEnemy>()) return own;
  for (Transform* child : go.transform().children()) {
    const GameObject& g = child->gameObject();
    // An inactive child is skipped with everything below it, so a shooter deeper in that branch is
    // not found.
    if (!g.activeSelf()) continue;
    if (Ref<AIEnemy> shooter = shooterOf(g)) return shooter;
  }
  return {};
}

}  // namespace

void chasePlayer(GameObject& ship, float step) {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover) return;
  const Vec3 target = hover->transform().position();
  Transform& t = ship.transform();
  t.setPosition(moveTowards(t.position(), target, step));
  // Once the ship stands exactly on the target there is no direction to look in, so it keeps its
  // last heading.
  if (distance(t.position(), target) > 0) t.lookAt(target);
}

// The steps common to both pick-ups. The object is hidden by its mesh alone and stays active,
// because its component still has timed steps to run.
void pickUpPrisoners(Component& pickUp) {
  GameObject& go = pickUp.gameObject();
  if (Ref<MeshRenderer> mesh = go.getComponent<MeshRenderer>()) mesh->setEnabled(false);
  if (Radar* radar = radarOf(pickUp.engine())) radar->remove(go);
  if (EnemyVisit::instance) EnemyVisit::instance->PrisonersCount += 1;
  if (BoatController::instance) BoatController::instance->Anchor_Click();
}

void EnemyVisit::stopChase() {
  if (instance) instance->ready = false;
}

void EnemyVisit::start() { instance = Ref<EnemyVisit>(this); }

void EnemyVisit::update() {
  if (ready && EnemyShip) chasePlayer(*EnemyShip, kChaseSpeed * time().smoothDeltaTime());
}

void EnemyVisit::onTriggerEnter(Collider& other) {
  TempPlayer = other.gameObject();
  // The flag makes the pick-up happen once. It is needed because the collider stays enabled until
  // Attack, and a second entry before then would count the prisoners twice.
  if (!isHovercraft(other) || pickedUp_) return;
  pickedUp_ = true;
  show(LookCam, true);
  show(MainCam, false);
  pickUpPrisoners(*this);
  hideControls();
  showPrisoners(Prisoner1, Prisoner2, Prisoner3);
  invoke("Attack", kHeliArrives);
}

void EnemyVisit::hideControls() {
  show(throttle, false);
  showImage(Steering, false);
  show(ArrowSet, false);
  show(SwitchCVontrol, false);
  showImage(Brake, false);
}

void EnemyVisit::showControls() {
  show(throttle, true);
  show(ArrowSet, true);
  show(SwitchCVontrol, true);
  showImage(Brake, true);
}

// Each step books the next, Attack then heli then SelfDestroy, so every delay counts from the step
// before it and not from the pick-up.
void EnemyVisit::Attack() {
  disableCollider(*this);
  show(EnemyHeliCopter, true);
  show(heliSceneCam, true);
  show(MainCam, false);
  show(LookCam, false);
  invoke("heli", kHeliAttacks);
}

void EnemyVisit::heli() {
  // The waypoint movement is switched off before Follow is switched on, so that the two do not
  // both steer the helicopter.
  enable<FishPointsScript>(EnemyHeliCopter, false);
  enable<Follow>(EnemyHeliCopter, true);
  show(MainCam, true);
  show(heliSceneCam, false);
  if (HoverOperation::instance) show(HoverOperation::instance->MainCanvas, true);
  showControls();
  // The help text grows only after a delay, while the shrinking in SelfDestroy is booked from now;
  // kHelpGoes therefore has to cover kHelpShows plus the tween time.
  if (HelpText) tween::scaleTo(*HelpText, Vec3(kHelpScale), {.time = kHelpTween, .delay = kHelpShows});
  invoke("SelfDestroy", kHelpGoes);
}

void EnemyVisit::SelfDestroy() {
  if (HelpText) tween::scaleTo(*HelpText, Vec3(0), {.time = kHelpTween});
}

// Does nothing unless the ship is chasing, so a call before Attack has set ready leaves the ship's
// shooter alone. Clearing ready ends the chase, and stopFire is a request that the shooter picks
// up in its own update.
void EnemyVisit2::silenceEscortShip() {
  if (!instance || !instance->ready) return;
  instance->ready = false;
  if (!instance->EnemyShip) return;
  if (const Ref<AIEnemy> shooter = shooterOf(*instance->EnemyShip)) shooter->stopFire = true;
}

void EnemyVisit2::start() { instance = Ref<EnemyVisit2>(this); }

void EnemyVisit2::update() {
  if (ready && EnemyShip) chasePlayer(*EnemyShip, kChaseSpeed * time().smoothDeltaTime());
}

void EnemyVisit2::onTriggerEnter(Collider& other) {
  if (!isHovercraft(other) || pickedUp_) return;
  pickedUp_ = true;
  show(Ship_Cam, true);
  show(HoverCam, false);
  TempPlayer = other.gameObject();
  showPrisoners(Prisoner1, Prisoner2, Prisoner3);
  pickUpPrisoners(*this);
  if (EnemyVisit::instance) EnemyVisit::instance->hideControls();
  // Both steps are booked from the pick-up, unlike the chain in EnemyVisit, so kShipAttacks must
  // be longer than kShipShows for the ship to appear before it attacks.
  invoke("CamON", kShipShows);
  invoke("Attack", kShipAttacks);
}

void EnemyVisit2::CamON() {
  show(EnemyShip, true);
  enable<FishPointsScript>(EnemyShip, true);
  // The search includes inactive children, so a shooter on a hidden part of the ship is enabled
  // too.
  if (EnemyShip)
    if (Ref<AIEnemy> shooter = EnemyShip->getComponentInChildren<AIEnemy>(true)) shooter->setEnabled(true);
}

void EnemyVisit2::Attack() {
  disableCollider(*this);
  // From the next update the ship chases the hovercraft; its waypoint movement is switched off
  // below so that only the chase sets its position.
  ready = true;
  enable<FishPointsScript>(EnemyShip, false);
  if (EnemyShip)
    if (Ref<AIEnemy> shooter = EnemyShip->getComponentInChildren<AIEnemy>(true)) shooter->setEnabled(true);
  if (EnemyVisit::instance) EnemyVisit::instance->showControls();
  show(HoverCam, true);
  show(Ship_Cam, false);
}

}  // namespace hover::game
