/*
 * Drives the course pieces from collisions, trigger entries and one repeating timer, by releasing
 * rigidbodies, starting tweens or switching objects and components on and off. The pieces work
 * independently of one another; the lift and the plank group share isBikeWheel, while
 * Falloncollision takes the front wheel only. Colliding objects are matched by exact name, so
 * renaming one in a scene stops its piece from reacting.
 */
#include "game/setpieces/CoursePieces.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tween.hpp"
#include "game/setpieces/Loopmove.hpp"

namespace hover::game {

bool isBikeWheel(const GameObject& object) { return object.name() == "front wheel" || object.name() == "rear wheel"; }

void Fallbridge::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || collision.gameObject->name() != "Fallobj") return;
  // Clearing the constraints lets physics move the bridge; this happens even if Fallingobject is
  // null.
  if (const Ref<Rigidbody> own = gameObject().getComponent<Rigidbody>()) own->setConstraints(RigidbodyConstraints::None);
  if (!Fallingobject) return;
  if (const Ref<Rigidbody> other = Fallingobject->gameObject().getComponent<Rigidbody>())
    other->setConstraints(RigidbodyConstraints::None);
}

void enabellift::start() { setLiftMoving(false); }

void enabellift::onTriggerEnter(Collider& other) {
  if (isBikeWheel(other.gameObject())) setLiftMoving(true);
}

void enabellift::setLiftMoving(bool on) {
  if (!Liftbase) return;
  if (const Ref<Loopmove> mover = Liftbase->getComponent<Loopmove>()) mover->setEnabled(on);
}

void flashobstacle::start() { invokeRepeating("Active", 0, kPeriod); }

void flashobstacle::Active() {
  if (child) child->setActive(true);
}

void flashobstacle::Deactive() {
  if (child) child->setActive(false);
}

void Falloncollision::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || collision.gameObject->name() != "front wheel") return;
  if (Fallobj) tween::rotate(*Fallobj, Axis, Value, {.time = timetofinish, .ease = Ease::OutBounce});
  if (Gear) tween::rotateY(*Gear, kGearY, {.time = timetofinish, .ease = Ease::OutExpo});
}

void Grouprotater::start() {
  Transform* circle = Group1 ? Group1->transform().find(kCirclePath) : nullptr;
  // Stays null if Group1 or the path under it is not found, and land then leaves out the rolling
  // circle.
  childcircle = circle ? Ref<GameObject>(&circle->gameObject()) : Ref<GameObject>();
}

void Grouprotater::onTriggerEnter(Collider& other) {
  const GameObject& hit = other.gameObject();
  if (isBikeWheel(hit)) {
    // A kinematic body means the group is still held. giveWay clears that, so the second wheel
    // finds a falling group and does nothing.
    if (const Ref<Rigidbody> body = groupBody(); body && body->isKinematic()) giveWay();
  } else if (hit.name() == kLanding) {
    land();
  }
}

Ref<Rigidbody> Grouprotater::groupBody() const {
  return Rotaterparent ? Rotaterparent->getComponent<Rigidbody>() : Ref<Rigidbody>();
}

void Grouprotater::giveWay() {
  if (Rotateobject) tween::rotate(*Rotateobject, Axis, Rotvalue, {.time = Timetofinish, .ease = Ease::InExpo});
  // Needs no null test, because the caller has already checked groupBody.
  groupBody()->setIsKinematic(false);
  if (!Diablecollidergrp) return;
  if (const Ref<Collider> collider = Diablecollidergrp->getComponent<Collider>()) collider->setEnabled(false);
}

void Grouprotater::land() {
  if (const Ref<Rigidbody> body = groupBody()) body->setIsKinematic(true);
  // With the body kinematic again, a later wheel would set off giveWay once more; disabling this
  // trigger prevents that.
  if (const Ref<Collider> own = gameObject().getComponent<Collider>()) own->setEnabled(false);
  if (childcircle) {
    // Detached before the tween, so the turn to 330 is no longer measured relative to Group1.
    childcircle->transform().setParent(nullptr);
    tween::rotateLocalX(*childcircle, kCircleX, {.time = kCircleSeconds, .ease = Ease::InExpo});
  }
  if (Group2) Group2->setActive(false);
}

}  // namespace hover::game
