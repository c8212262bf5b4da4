#pragma once
// Colliders that start a scene overlapping many others, for `hover check`: the
// simulation keeps at most PhysicsWorld::kPairsEach pairs of each object, and
// building such a pile costs the square of its size.

#include <string>
#include <vector>

namespace hover {

class GameObject;

// How many enabled colliders under the roots (built, not yet woken) overlap more
// than `limit` others by their bounds: at least that many, since a collider's
// count stops past the limit, so a pile costs its size times the limit, not its square.
std::size_t countCrowded(const std::vector<GameObject*>& roots, int limit);
// A warning for the scene file when some collider overlaps more than the pair
// limit of others; empty when none does.
std::string crowdingWarning(const std::string& file, const std::vector<GameObject*>& roots);

}  // namespace hover
