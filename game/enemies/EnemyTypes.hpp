#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The enemies' components the missions switch on and off: AIEnemy,
// NavMovToDes, FishPointsScript, EnemyVisit, EnemyVisit2, the planted bombs
// Bang, Bang2, Bang3 and BeamTrigger.
void registerEnemyTypes(TypeRegistry& types);
// The shooters' own pieces: standingEnemyScript, the projectiles, FlashMuzzle,
// the trigger switches, the patrol sensor and hiding zone, and the intruder.
void registerShooterTypes(TypeRegistry& types);
}  // namespace hover::game
