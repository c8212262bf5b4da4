#pragma once

namespace hover {

class TypeRegistry;

// Rigidbody, the colliders and PhysicsSettings, with their fields and operations.
void registerPhysicsTypes(TypeRegistry& types);

}  // namespace hover
