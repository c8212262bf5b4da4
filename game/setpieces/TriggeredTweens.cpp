/*
 * Engine callbacks that match the arriving object by name and start a tween on a linked object.
 * Both of Rotateto's callbacks lead to fall(), which checks the target and the ease before
 * anything moves.
 */
#include "game/setpieces/TriggeredTweens.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/tween/Tween.hpp"

namespace hover::game {

void Moveto::onTriggerEnter(Collider& other) {
  const std::string& name = other.gameObject().name();
  if ((name == kFrontWheel || name == kRearWheel) && Moveobj)
    tween::move(*Moveobj, Moveaxis, Movevalue, {.time = Timetofinish, .ease = Ease::InExpo});
}

void Rotateto::onTriggerEnter(Collider& other) {
  if (other.gameObject().name() == kFrontWheel) fall();
}

void Rotateto::onCollisionEnter(const Collision& collision) {
  if (Iscollision && collision.gameObject && collision.gameObject->name() == kFrontWheel) fall();
}

void Rotateto::fall() {
  if (!Objecttorotate) return;
  // The ease is kept as text and looked up at each fall; an unknown name is reported and the
  // object stays still.
  const std::optional<Ease> curve = easeNamed(Easetyping);
  if (!curve) {
    engine().reportError("Rotateto on '" + gameObject().path() + "'",
                         "no ease named '" + Easetyping + "' (names as \"easeInOutQuad\", \"linear\", \"spring\")");
    return;
  }
  tween::rotate(*Objecttorotate, Rotateaxis, Rotatevalue, {.time = Timetofall, .ease = *curve});
}

}  // namespace hover::game
