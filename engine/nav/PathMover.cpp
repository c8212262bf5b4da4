/*
 * Moves an object by spending a travel distance along a list of points. Each frame update turns
 * speed into a distance, advance uses it up from point to point, and face turns the object towards
 * its last heading. The index of the next point persists between frames, while the points are
 * gathered afresh for each advance.
 */
#include "engine/nav/PathMover.hpp"

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace hover {

std::vector<Vec3> PathMover::points() const {
  if (!waypoints.empty() || !path) return waypoints;
  std::vector<Vec3> out;
  for (const Transform* child : path->transform().children()) out.push_back(child->position());
  return out;
}

void PathMover::start() {
  const auto pts = points();
  if (startAtFirstPoint && !pts.empty()) {
    transform().setPosition(pts.front());
    // The object already stands on point 0, so it heads for point 1.
    target_ = pts.size() > 1 ? 1 : 0;
  }
}

void PathMover::update() {
  if (stopped_ || finished_ || speed <= 0) return;
  advance(speed * time().deltaTime());
}

void PathMover::advance(float distance) {
  const auto pts = points();
  if (pts.empty() || finished_) return;
  const int n = static_cast<int>(pts.size());
  // The list may have shrunk since the last call.
  if (target_ >= n) target_ = 0;
  Vec3 at = transform().position();
  Vec3 heading(0);
  // Carry what is left over a reached point on to the next one.
  for (int guard = 0; distance > 0 && guard <= n; ++guard) {
    const Vec3 to = pts[static_cast<std::size_t>(target_)];
    const float gap = hover::distance(at, to);
    // A near-zero gap would divide by zero, so the earlier heading stays.
    if (gap > 1e-6f) heading = (to - at) / gap;
    if (gap > distance) {
      at += heading * distance;
      distance = 0;
      break;
    }
    at = to;
    // With 5 to travel and a point 3 away, 2 remains for the next leg.
    distance -= gap;
    if (target_ + 1 < n) {
      ++target_;
    } else if (loop && n > 1) {
      target_ = 0;
    } else {
      finished_ = true;
      break;
    }
  }
  transform().setPosition(at);
  if (faceDirection && heading != Vec3(0)) face(heading, time().deltaTime());
}

void PathMover::face(Vec3 direction, float dt) {
  const Quat want = lookRotation(direction);
  if (turnSpeed <= 0) {
    transform().setRotation(want);
    return;
  }
  const Quat now = transform().rotation();
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * want)));
  // At 90 degrees per second, 0.1 s and 45 degrees to go, t is 9 / 45 = 0.2.
  const float t = angle > 1e-4f ? std::min(1.0f, turnSpeed * dt / angle) : 1.0f;
  transform().setRotation(slerp(now, want, t));
}

}  // namespace hover
