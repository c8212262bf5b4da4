/*
 * Finds the driving components in the scene afresh on each call and keeps no reference to them.
 * Without a boat the setter does nothing, and without a steering wheel both getters return null,
 * so callers must test the pointer they get.
 */
#include "game/mission/MissionPeers.hpp"

#include "engine/host/Engine.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game::peers {
namespace {

Ref<SteeringWheel> wheel(Engine& engine) { return engine.world().findObjectOfType<SteeringWheel>(); }

}  // namespace

void setTopSpeed(Engine& engine, float topSpeed) {
  if (const Ref<BoatController> boat = engine.world().findObjectOfType<BoatController>()) boat->m_FinalSpeed = topSpeed;
}

GameObject* steeringGroup(Engine& engine) {
  const Ref<SteeringWheel> w = wheel(engine);
  return w ? w->Group.get() : nullptr;
}

GameObject* steeringSwitchButton(Engine& engine) {
  const Ref<SteeringWheel> w = wheel(engine);
  return w ? w->Switch_control_BTN.get() : nullptr;
}

}  // namespace hover::game::peers
