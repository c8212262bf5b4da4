#pragma once
// Registers Animator, ParticleSystem, Light, MeshRenderer, Camera and
// TrailRenderer with their fields and operations.

namespace hover {

class TypeRegistry;

void registerFxTypes(TypeRegistry& types);

}  // namespace hover
