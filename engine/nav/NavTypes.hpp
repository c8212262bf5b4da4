#pragma once

namespace hover {

class TypeRegistry;

// PathMover, Follow and NavAgent, with their fields and operations.
void registerNavTypes(TypeRegistry& types);

}  // namespace hover
