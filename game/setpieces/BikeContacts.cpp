/*
 * Turns the bike's trigger and collision events into ride state. BodyTrigger ends the ride, at the
 * finish or by a crash on the ground, while SendCollisionToParent keeps the bike's front and rear
 * ground flags, widens or narrows the camera and records save points. Both reach the bike and the
 * menu through static instances, which may be unset. The bike's isControllable flag is how one
 * body trigger tells the other that the ride is over.
 */
#include "game/setpieces/BikeContacts.hpp"

#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "game/frontend/MenuManager.hpp"
#include "game/player/Motorcycle.hpp"

namespace hover::game {
namespace {
constexpr const char* kFinishTag = "Finish";
constexpr const char* kGroundTag = "Ground";
constexpr const char* kSavePointTag = "Savepoint1";
constexpr const char* kWideZone = "Longcam";
constexpr const char* kNarrowZone = "Longcamof";

// The bike, when there is one still being ridden: not crashed, and not yet
// over the line (either body trigger may take the finish; the other one
// touching down after it must not turn the win into a crash).
Motorcycle_Controller* ridingBike() {
  Motorcycle_Controller* bike = Motorcycle_Controller::Instance.get();
  return bike && !bike->crashed && bike->isControllable ? bike : nullptr;
}
}  // namespace

void BodyTrigger::start() {
  finish = false;
  Transform* parent = transform().parent();
  const Ref<Collider> own = gameObject().getComponent<Collider>();
  const Ref<Collider> parents = parent ? parent->gameObject().getComponent<Collider>() : Ref<Collider>();
  // Keeps the sensor from colliding with the parent it is mounted on.
  if (own && parents) engine().system<PhysicsWorld>().ignoreCollision(*own, *parents);
}

void BodyTrigger::onTriggerEnter(Collider& other) {
  if (finish) return;
  Motorcycle_Controller* bike = ridingBike();
  if (!bike) return;
  const GameObject& hit = other.gameObject();
  if (hit.compareTag(kFinishTag)) {
    finish = true;
    // Cleared before Finished() so that ridingBike() gives null to the other trigger from here on.
    bike->isControllable = false;
    if (bike->rearWheel) bike->rearWheel->setConstraints(RigidbodyConstraints::FreezeRotation);
    if (MenuManager* screen = MenuManager::Instance.get()) screen->Finished();
  } else if (hit.compareTag(kGroundTag)) {
    bike->Crashed();
  }
}

void SendCollisionToParent::onCollisionEnter(const Collision& /*collision*/) {
  ++contacts;
  report(true);
}

void SendCollisionToParent::onCollisionExit(const Collision& /*collision*/) {
  // Two touches count 2; the first exit leaves 1 and the wheel stays grounded. The check stops an
  // unmatched exit from taking the count to -1, which would make later contacts end too early.
  if (contacts > 0) --contacts;
  report(contacts > 0);
}

void SendCollisionToParent::report(bool grounded) {
  Motorcycle_Controller* bike = Motorcycle_Controller::Instance.get();
  if (!bike) return;
  (isFront ? bike->frontGround : bike->rearGround) = grounded;
}

void SendCollisionToParent::onTriggerEnter(Collider& other) {
  GameObject& hit = other.gameObject();
  // Zones go by exact object name, save points by tag.
  if (hit.name() == kWideZone) tweenView(kWideView);
  else if (hit.name() == kNarrowZone) tweenView(kNarrowView);
  else if (hit.compareTag(kSavePointTag) && MenuManager::Instance) MenuManager::Instance->savePoints = &hit;
}

void SendCollisionToParent::tweenView(float to) {
  const Ref<Camera> camera = Camera::main(engine());
  if (!camera) return;
  // Starts from the camera's present view, not from the other zone's value.
  engine().system<TweenSystem>().startValue(
      *this, camera->fieldOfView, to,
      {.time = kViewSeconds, .ease = Ease::Linear, .onUpdate = [this](float v) { updateCameraPosition(v); }});
}

void SendCollisionToParent::updateCameraPosition(float fieldOfView) {
  if (const Ref<Camera> camera = Camera::main(engine())) camera->fieldOfView = fieldOfView;
}

}  // namespace hover::game
