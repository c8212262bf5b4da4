/*
 * Drives the chase from two sources: update() watches the distance to the hovercraft, and
 * onTriggerEnter() reacts to what the boat's trigger meets. Both steer the boat by changing its
 * path mover's speed. A catch leads through a delayed LC() to the level-complete pop-up, an escape
 * straight to the failure screen. Enemy_to_Catch and BUSTED_txt are used unchecked, so the scene
 * must set them.
 */
#include "game/setpieces/CatchPoint.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/Orbit.hpp"

namespace hover::game {

void CatchPoint::update() {
  if (once || !HoverOperation::instance) return;
  const Vec3 hovercraft = HoverOperation::instance->transform().position();
  // Exactly 120 units already counts as close; once then keeps a later approach from undoing a
  // marker's lower speed.
  if (distance(hovercraft, Enemy_to_Catch->transform().position()) > kCloseIn) return;
  setBoatSpeed(kFleeSpeed);
  EnemyLaugh->setActive(true);
  once = true;
}

void CatchPoint::setBoatSpeed(float speed) { Enemy_to_Catch->getComponent<PathMover>()->changeSpeed(speed); }

void CatchPoint::onTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  if (touched.compareTag("Player")) caught(touched);
  if (touched.compareTag("EndStation")) escaped();
  if (touched.name().find("SpeedChange") != std::string::npos) {
    setBoatSpeed(kMarkerSpeed);
    engine().world().destroy(touched, kMarkerRemoveDelay);
  }
}

void CatchPoint::caught(GameObject& hovercraft) {
  // Only the mesh is hidden; the object stays active as the orbit's centre and to run LC().
  if (Ref<MeshRenderer> mesh = gameObject().getComponent<MeshRenderer>()) mesh->setEnabled(false);
  if (Ref<BoatController> boat = hovercraft.getComponentInParent<BoatController>()) boat->Anchor_Click();
  setBoatSpeed(0);
  particle->setActive(false);
  Orbit& orbit = *main_cam->getComponent<Orbit>();
  orbit.isrotateCam = true;
  orbit.player = Ref<Transform>(&transform());
  BUSTED_txt->text = kBustedText;
  // The slide ends 2.5 s after the touch, which leaves the text up for 3.5 s before LC() hides it.
  tween::moveLocalX(BUSTED_txt->gameObject(), 0, {.time = kBustedSlide, .delay = kBustedDelay, .ease = Ease::Spring});
  invoke("LC", kCompleteDelay);
}

void CatchPoint::LC() {
  BUSTED_txt->gameObject().setActive(false);
  if (Level_manager::instance) Level_manager::instance->LevelComplete_PopUp();
}

void CatchPoint::escaped() {
  BUSTED_txt->text = kEscapedText;
  BUSTED_txt->gameObject().setActive(false);
  Tween2New* screens = Tween2New::instance.get();
  if (!screens) return;
  if (screens->Level_Failed_Why) screens->Level_Failed_Why->text = kEscapedReason;
  screens->ShowUpgradePopUP_LF();
}

}  // namespace hover::game
