#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The level manager, mission timer, objective banner, in-mission buttons and
// the result screens (the template-era ones too).
void registerMissionTypes(TypeRegistry& types);
}  // namespace hover::game
