/*
 * Looks the gate's type up by name and sets its flag through reflection, so nothing here depends
 * on the gate's class.
 */
#include "game/player/DriveLinks.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover::game::links {

void blowHorn(Engine& engine) {
  const TypeInfo* gate = engine.types().find("GateOpen");
  Component* c = gate ? engine.world().findComponentByType(gate->type) : nullptr;
  if (!c) return;
  // An empty string means success; other results are reported.
  if (const std::string error = setField(*c, "Horn_Blow", true); !error.empty())
    engine.reportError("GateOpen.Horn_Blow", error);
}

}  // namespace hover::game::links
