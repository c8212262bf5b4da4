/*
 * Gives one-call control over the driving controller and the mission camera, each looked up again
 * on every call so that no reference is held across scenes.
 */
#include "game/player/PlayerPeers.hpp"

#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/Orbit.hpp"

namespace hover::game::peers {

void stopHovercraft(Engine& engine) {
  if (const Ref<BoatController> boat = engine.world().findObjectOfType<BoatController>()) boat->Anchor_Click();
}

void setDriveForce(Engine& engine, float accel) {
  if (const Ref<BoatController> boat = engine.world().findObjectOfType<BoatController>()) boat->accel = accel;
}

void startDeathOrbit(Engine& engine) {
  const Ref<Camera> camera = Camera::main(engine);
  if (!camera) return;
  // Orbit reads this flag each late update, and nothing here lowers it again.
  if (const Ref<Orbit> orbit = camera->gameObject().getComponent<Orbit>()) orbit->isrotateCam = true;
}

}  // namespace hover::game::peers
