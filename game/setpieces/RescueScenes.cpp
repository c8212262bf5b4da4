/*
 * Plays the rescue ending as a chain of timed steps started by the player's trigger contact, each
 * step booking the next by name, and removes prisoners that reach their drop-off. The end camera
 * comes on 3.5 + 3.5 + 2.5 = 9.5 seconds after the contact.
 */
#include "game/setpieces/RescueScenes.hpp"

#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Collider.hpp"

namespace hover::game {

void Civilians_Rescued::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  BlackFadeImg->setActive(true);
  invoke("Delay", kFadeSeconds);
}

void Civilians_Rescued::Delay() {
  BlackFadeImg->setActive(false);
  BlackFadeImg2->setActive(true);
  Civilians_Group->setActive(true);
  Prisoner_Group->setActive(true);
  invoke("Delay2", kSecondFadeSeconds);
}

void Civilians_Rescued::Delay2() {
  Unrescued->setActive(false);
  BlackFadeImg2->setActive(false);
  // Each boat must be set and carry a path mover, as the result is used at once.
  for (const Ref<GameObject>& boat : {Boat1, Boat2, Boat3}) boat->getComponent<PathMover>()->setEnabled(true);
  invoke("Delay3", kSailSeconds);
}

void Civilians_Rescued::Delay3() {
  EndCam->setActive(true);
  MainCam->setActive(false);
}

void Prisoners_In::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Prisoners")) engine().world().destroy(other.gameObject());
}

}  // namespace hover::game
