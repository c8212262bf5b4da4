/*
 * Reacts to the player's contacts with scripted changes to other scene objects: cameras,
 * helicopter, boats, steering and handling. The trigger handlers first check the Player tag, then
 * switch objects or components on, and DistanceChange books its later steps by name through
 * `invoke`. SpawnRandom stands apart, acting once at start. Most references pass through helpers
 * or checks that skip what a scene does not supply.
 */
#include "game/setpieces/SetPieces.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/Buoyancy.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/Orbit.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/setpieces/Switches.hpp"

namespace hover::game {

void setFollowDistance(GameObject& camera, float distance) {
  // Follow wins when the camera carries both rigs, and the Orbit is then left unchanged.
  if (Ref<Follow> follow = camera.getComponent<Follow>()) follow->setDistance(distance);
  else if (Ref<Orbit> orbit = camera.getComponent<Orbit>()) orbit->distance = distance;
}

void DistanceChange::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  if (EnemyHelicopter && !EnemyHelicopter->activeInHierarchy()) EnemyHelicopter->setActive(true);
  // Booked before the `EnemyView` check, so a trigger without a cut-scene view still changes the
  // camera distance.
  invoke("delay", kDistanceSeconds);
  if (!EnemyView) return;
  EnemyView->setActive(true);
  // The canvas and both play cameras go dark here, and `Alert` must bring back the same three when
  // the view ends.
  if (HoverOperation::instance) setShown(HoverOperation::instance->MainCanvas, false);
  SoundManager::play(SoundManager::BUGAL);
  setShown(MainCam, false);
  setShown(GunCam, false);
  invoke("Alert", kRevealSeconds);
}

void DistanceChange::delay() {
  if (MainCam) setFollowDistance(*MainCam, Away_Distance);
}

void DistanceChange::Alert() {
  SoundManager::play(SoundManager::BOYSCREAM);
  // The faster fire is set only now, at the end of the 8 second reveal, and is skipped for a
  // helicopter without an AIEnemy.
  if (EnemyHelicopter)
    if (Ref<AIEnemy> enemy = EnemyHelicopter->getComponent<AIEnemy>()) enemy->bulletGenerateSpeed = kAlertShotSeconds;
  setShown(MainCam, true);
  setShown(EnemyView, false);
  setShown(GunCam, true);
  if (HoverOperation::instance) setShown(HoverOperation::instance->MainCanvas, true);
}

void L6Pathmove::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  enableComponentOf<AudioSource>(Ship);
  enableComponentOf<PathMover>(Ship);
  enableComponentOf<PathMover>(Boat);
}

void ShipMOve::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  enableComponentOf<PathMover>(BoatL5);
  // The trigger object itself goes, 2 seconds after the contact; the boat keeps sailing.
  engine().world().destroy(gameObject(), kRemoveSeconds);
}

void Turn200::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  Yes = true;
  setShown(Plane2, true);
}

void Turn200::update() {
  // Written every frame so that the angle holds against whatever else changes the wheel between
  // updates.
  if (Yes && SteeringWheel::instance) SteeringWheel::instance->wheelAngle = static_cast<float>(wheelAngle);
}

void TryScript::onCollisionStay(const Collision& collision) {
  if (!collision.gameObject || !isPlayer(*collision.gameObject)) return;
  // `onCollisionExit` does not look at its argument, so the hovercraft has to be remembered here
  // for the values to be put back.
  temp = collision.gameObject;
  enableComponentOf<Buoyancy>(temp, false);
  if (Ref<BoatController> boat = temp->getComponent<BoatController>()) {
    boat->m_turningFactor = kLandTurning;
    boat->m_FinalSpeed = kLandSpeed;
  }
}

// Any contact ending puts the remembered hovercraft back on the water.
void TryScript::onCollisionExit(const Collision& /*collision*/) {
  if (!temp) return;
  enableComponentOf<Buoyancy>(temp);
  if (Ref<Rigidbody> body = temp->getComponent<Rigidbody>()) body->setMass(kWaterMass);
  if (Ref<BoatController> boat = temp->getComponent<BoatController>()) boat->m_FinalSpeed = kWaterSpeed;
}

// Position and heading are drawn apart, so the group may stand at one spot
// facing as the other. With fewer than two spots nothing is placed.
void SpawnRandom::start() {
  if (Points.size() < 2 || !Points[0] || !Points[1] || !EnemyGroup) return;
  Random& random = engine().random();
  // The upper bound is exclusive, so each draw gives 0 or 1. Spots A and B can therefore yield A
  // facing as A, A as B, B as A or B as B.
  const Transform& at = *Points[static_cast<std::size_t>(random.rangeExclusive(0, 2))];
  const Transform& facing = *Points[static_cast<std::size_t>(random.rangeExclusive(0, 2))];
  EnemyGroup.instantiate(engine(), at.position(), facing.rotation());
}

}  // namespace hover::game
