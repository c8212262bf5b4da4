/*
 * Counts colliders whose bounds overlap too many others and words the result as a warning. The
 * boxes are sorted by their low x, so a box needs testing only against later ones that start
 * before it ends. Counting is cut short past the limit, which makes the result a lower bound.
 */
#include "engine/physics/Crowding.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hover {
namespace {

struct Box {
  Vec3 lo, hi;
};

std::vector<Box> boundsUnder(const std::vector<GameObject*>& roots) {
  std::vector<Box> out;
  for (GameObject* root : roots)
    for (const Ref<Collider>& c : root->getComponentsInChildren<Collider>(true)) {
      if (!c->enabled()) continue;
      Box b;
      c->worldBounds(b.lo, b.hi);
      out.push_back(b);
    }
  return out;
}

bool overlapAcross(const Box& a, const Box& b) {
  // x is left out because the sort and the sweep's loop condition have already settled it. Boxes
  // that merely touch count as overlapping.
  return a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
}

}  // namespace

std::size_t countCrowded(const std::vector<GameObject*>& roots, int limit) {
  std::vector<Box> boxes = boundsUnder(roots);
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.lo.x < b.lo.x; });
  std::vector<int> overlaps(boxes.size(), 0);
  // Sweep along x: each box meets the ones starting before it ends.
  for (std::size_t i = 0; i < boxes.size() && overlaps[i] <= limit; ++i)
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j].lo.x <= boxes[i].hi.x; ++j) {
      if (!overlapAcross(boxes[i], boxes[j])) continue;
      // The later box is credited here too, because its own pass looks only at boxes after it and
      // would not meet this one again.
      ++overlaps[j];
      if (++overlaps[i] > limit) break;
    }
  return static_cast<std::size_t>(std::count_if(overlaps.begin(), overlaps.end(), [&](int n) { return n > limit; }));
}

std::string crowdingWarning(const std::string& file, const std::vector<GameObject*>& roots) {
  const std::size_t crowded = countCrowded(roots, PhysicsWorld::kPairsEach);
  if (crowded == 0) return {};
  const std::string limit = std::to_string(PhysicsWorld::kPairsEach);
  return "warning: " + file + ": at least " + std::to_string(crowded) + " colliders start overlapping more than " + limit +
         " others; the simulation keeps " + limit + " pairs of each and builds such a pile in time growing with its square";
}

}  // namespace hover
