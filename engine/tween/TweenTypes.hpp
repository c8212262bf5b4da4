#pragma once
// Registers the Ease enumeration, so fields of type Ease read from scene files
// by name ("easeInOutQuad") or by number (2).

namespace hover {

class TypeRegistry;

void registerTweenTypes(TypeRegistry& types);

}  // namespace hover
