#pragma once
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {
// Registers every engine module's component types, enumerations and codecs.
void registerEngineTypes(TypeRegistry& types);
}  // namespace hover
