#include "game/mission/MissionPeers.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover::game::peers {
namespace {

Component* firstOfType(Engine& engine, std::string_view typeName) {
  const TypeInfo* info = engine.types().find(typeName);
  return info ? engine.world().findComponentByType(info->type) : nullptr;
}

// A missing field is skipped; a value it refuses is reported.
void setNumber(Engine& engine, Component& c, std::string_view name, float value) {
  const TypeInfo* info = c.typeInfo();
  if (!info || !info->field(name)) return;
  if (const std::string error = setField(c, name, value); !error.empty())
    engine.reportError(c.typeName() + "." + std::string(name), error);
}

GameObject* objectField(std::string_view typeName, std::string_view field, Engine& engine) {
  Component* c = firstOfType(engine, typeName);
  if (!c) return nullptr;
  const Value v = getField(*c, field);
  const Ref<GameObject>* ref = v.get<Ref<GameObject>>();
  return ref ? ref->get() : nullptr;
}

}  // namespace

void setTopSpeed(Engine& engine, float topSpeed) {
  if (Component* boat = firstOfType(engine, "BoatController")) setNumber(engine, *boat, "m_FinalSpeed", topSpeed);
}

GameObject* steeringGroup(Engine& engine) { return objectField("SteeringWheel", "Group", engine); }

GameObject* steeringSwitchButton(Engine& engine) {
  return objectField("SteeringWheel", "Switch_control_BTN", engine);
}

}  // namespace hover::game::peers
