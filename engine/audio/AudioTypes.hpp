#pragma once
// Registers AudioSource and AudioListener with their fields and operations.

namespace hover {

class TypeRegistry;

void registerAudioTypes(TypeRegistry& types);

}  // namespace hover
