#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The "Level7" bombs and their rings, the mine-planting spots, the radar-mark
// removers and the "Level4" landing zones.
void registerExplosiveTypes(TypeRegistry& types);
}  // namespace hover::game
