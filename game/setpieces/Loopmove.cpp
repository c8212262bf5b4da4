/*
 * Moves the object towards one waypoint at a time and switches the target when it gets within
 * waypointRadius. The position and targetwaypoint are the only progress kept, so a platform that
 * is disabled and enabled again goes on from where it stood. The collision callbacks attach and
 * release the rider independently of the path.
 */
#include "game/setpieces/Loopmove.hpp"

#include "engine/core/Math.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/time/Time.hpp"

namespace hover::game {
namespace {
constexpr const char* kRiderTag = "Player";
}

void Loopmove::update() {
  const int count = static_cast<int>(waypoints.size());
  if (targetwaypoint < 0 || targetwaypoint >= count) return;
  const Ref<Transform>& target = waypoints[static_cast<std::size_t>(targetwaypoint)];
  if (target && distance(transform().position(), target->position()) <= waypointRadius) advanceTarget();
  // Read again because advanceTarget may have changed the index. A null waypoint is neither
  // reached nor skipped, so the platform waits there.
  const Ref<Transform>& next = waypoints[static_cast<std::size_t>(targetwaypoint)];
  if (next) transform().setPosition(moveTowards(transform().position(), next->position(), speed * time().deltaTime()));
}

void Loopmove::advanceTarget() {
  if (++targetwaypoint < static_cast<int>(waypoints.size())) return;
  targetwaypoint = 0;
  // With three points the index goes from 2 to 3 and wraps to 0. Without loop, the update in
  // progress still makes one step towards the first point.
  if (!loop) setEnabled(false);
}

// The rider becomes a child of the platform itself (not of the platform's
// parent, which stays still), so it moves with it.
void Loopmove::onCollisionStay(const Collision& collision) {
  if (!collision.gameObject || !collision.compareTag(kRiderTag)) return;
  Transform& rider = collision.gameObject->transform();
  if (rider.parent() != &transform()) rider.setParent(&transform());
}

void Loopmove::onCollisionExit(const Collision& collision) {
  if (!collision.gameObject || !collision.compareTag(kRiderTag)) return;
  Transform& rider = collision.gameObject->transform();
  // A rider that has been given another parent in the meantime is left alone.
  if (rider.parent() == &transform()) rider.setParent(nullptr);
}

}  // namespace hover::game
