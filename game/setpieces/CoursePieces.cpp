#include "game/setpieces/CoursePieces.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/setpieces/Loopmove.hpp"

namespace hover::game {

bool isBikeWheel(const GameObject& object) { return object.name() == "front wheel" || object.name() == "rear wheel"; }

void Fallbridge::onCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || collision.gameObject->name() != "Fallobj") return;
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

}  // namespace hover::game
