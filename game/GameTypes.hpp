#pragma once
#include "engine/reflect/TypeRegistry.hpp"

namespace hover::game {
// Registers every game component, enumeration and game-wide static.
void registerTypes(TypeRegistry& types);
}  // namespace hover::game
