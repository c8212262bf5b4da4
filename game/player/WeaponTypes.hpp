#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The hovercraft's weapons and switch point: Press_Space_to_Fire,
// AttackOperation, HitTarget, SwitchHoverCraft, HoverHealth, BazookaShot,
// CoinOperation.
void registerWeaponTypes(TypeRegistry& types);
}  // namespace hover::game
