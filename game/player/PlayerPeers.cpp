#include "game/player/PlayerPeers.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldAccess.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/Orbit.hpp"

namespace hover::game::peers {
namespace {

Component* firstOfType(Engine& engine, std::string_view typeName) {
  const TypeInfo* info = engine.types().find(typeName);
  return info ? engine.world().findComponentByType(info->type) : nullptr;
}

// A field of a by-name type that is missing is skipped; a value it refuses is
// reported, not thrown: the controller's own step goes on.
void set(Component& c, std::string_view name, const nlohmann::json& value) {
  const TypeInfo* info = c.typeInfo();
  if (!info || !info->field(name)) return;
  if (const std::string error = setField(c, name, value); !error.empty())
    c.engine().reportError(c.typeName() + "." + std::string(name), error);
}

GameObject* objectField(const Component& c, std::string_view name) {
  const Value v = getField(c, name);
  const Ref<GameObject>* ref = v.get<Ref<GameObject>>();
  return ref && *ref ? ref->get() : nullptr;
}

}  // namespace

void stopHovercraft(Engine& engine) {
  if (const Ref<BoatController> boat = engine.world().findObjectOfType<BoatController>()) boat->Anchor_Click();
}

void setDriveForce(Engine& engine, float accel) {
  if (const Ref<BoatController> boat = engine.world().findObjectOfType<BoatController>()) boat->accel = accel;
}

void addSpareBullets(Engine& engine, int rounds) {
  Component* gun = firstOfType(engine, "Press_Space_to_Fire");
  if (!gun) return;
  if (auto spare = getField(*gun, "Total_Gun_Bullets").asInt()) set(*gun, "Total_Gun_Bullets", *spare + rounds);
}

void setHovercraftLights(Engine& engine, bool on) {
  Component* lightSwitch = firstOfType(engine, "SwitchHoverCraft");
  if (!lightSwitch) return;
  if (GameObject* lights = objectField(*lightSwitch, "Lights")) lights->setActive(on);
}

void startDeathOrbit(Engine& engine) {
  const Ref<Camera> camera = Camera::main(engine);
  if (!camera) return;
  if (const Ref<Orbit> orbit = camera->gameObject().getComponent<Orbit>()) orbit->isrotateCam = true;
}

}  // namespace hover::game::peers
