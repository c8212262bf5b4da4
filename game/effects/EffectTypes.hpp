#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// Blasts and destruction: the hovercraft's exploding missile, the cave bomb,
// the grenade blasts, the falling helicopter, the particle weapon and the
// small effect pieces.
void registerEffectTypes(TypeRegistry& types);
}  // namespace hover::game
