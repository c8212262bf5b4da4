#include "game/player/PlayerPeers.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover::game::peers {
namespace {

Component* firstOfType(Engine& engine, std::string_view typeName) {
  const TypeInfo* info = engine.types().find(typeName);
  return info ? engine.world().findComponentByType(info->type) : nullptr;
}

// A field of another module's type that is missing is skipped; a value it
// refuses is reported, not thrown: the controller's own step goes on.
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

// The object's own component of that type, else the first among its active children.
Component* inChildren(const GameObject& go, std::string_view typeName) {
  if (Component* c = go.componentByTypeName(typeName)) return c;
  for (Transform* child : go.transform().children()) {
    const GameObject& g = child->gameObject();
    if (!g.activeSelf()) continue;
    if (Component* c = inChildren(g, typeName)) return c;
  }
  return nullptr;
}

}  // namespace

void stopHovercraft(Engine& engine) {
  if (Component* boat = firstOfType(engine, "BoatController")) boat->call("Anchor_Click");
}

void setDriveForce(Engine& engine, float accel) {
  if (Component* boat = firstOfType(engine, "BoatController")) set(*boat, "accel", accel);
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
  Ref<Camera> camera = Camera::main(engine);
  if (!camera) return;
  if (Component* orbit = camera->gameObject().componentByTypeName("Orbit")) set(*orbit, "isrotateCam", true);
}

void stopChase(Engine& engine) {
  if (Component* visit = firstOfType(engine, "EnemyVisit")) set(*visit, "ready", false);
}

void silenceEscortShip(Engine& engine) {
  Component* visit = firstOfType(engine, "EnemyVisit2");
  if (!visit || getField(*visit, "ready").asInt().value_or(0) == 0) return;
  set(*visit, "ready", false);
  GameObject* ship = objectField(*visit, "EnemyShip");
  if (!ship) return;
  if (Component* shooter = inChildren(*ship, "AIEnemy")) set(*shooter, "stopFire", true);
}

}  // namespace hover::game::peers
