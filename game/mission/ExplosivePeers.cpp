/*
 * Sets a named flag on a component found by its type name, using reflection instead of a
 * compile-time dependency on the class.
 */
#include "game/mission/ExplosivePeers.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover::game::peers {

void raiseBlastSignal(Engine& engine, std::string_view type, std::string_view flag) {
  const TypeInfo* info = engine.types().find(type);
  Component* blast = info ? engine.world().findComponentByType(info->type) : nullptr;
  if (!blast || !info->field(flag)) return;  // the blast is not in this scene
  // A field that exists but cannot be set is reported, unlike the quiet return above.
  if (const std::string error = setField(*blast, flag, true); !error.empty())
    engine.reportError(std::string(type) + "." + std::string(flag), error);
}

}  // namespace hover::game::peers
