#pragma once
// Registers the user-interface components, their fields and operations.

namespace hover {

class TypeRegistry;

void registerUiTypes(TypeRegistry& types);

}  // namespace hover
