#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The player hovercraft's components: HoverOperation.
void registerPlayerTypes(TypeRegistry& types);
}  // namespace hover::game
