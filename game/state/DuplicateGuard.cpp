#include "game/state/DuplicateGuard.hpp"

#include "engine/host/Engine.hpp"

namespace hover::game {

void DuplicateGuard::awake() {
  const TypeInfo* type = engine().types().find(typeName);
  if (!type) {
    engine().reportError("DuplicateGuard", "'" + gameObject().path() + "': no component type '" + typeName + "'");
    return;
  }
  // The first in creation order: the survivor of an earlier scene, if any.
  const Component* oldest = gameObject().world().findComponentByType(type->type, false);
  if (oldest && &oldest->gameObject() != &gameObject()) gameObject().world().destroy(gameObject());
}

}  // namespace hover::game
