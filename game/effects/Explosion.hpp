#pragma once
// What every blast shares: the push it gives the bodies around it, the damage
// it does to the hovercraft and the kill it counts for the mission.

#include "engine/core/Math.hpp"

namespace hover {
class Engine;
}

namespace hover::game {

// Every body with a collider within `radius` of `centre` is pushed once.
void explosionPush(Engine& engine, Vec3 centre, float radius, float force);

// The hovercraft loses `health` points and `bar` of its health bar's fill and,
// with `showHit`, shows its hit overlay; nothing happens in a scene without one.
void hurtHovercraft(float health, float bar, bool showHit = true);

// One more enemy killed in this mission (the result screens' kill count).
void countKill();

}  // namespace hover::game
