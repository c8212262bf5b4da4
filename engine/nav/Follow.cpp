/*
 * Chases a target in late update: the heading eases toward the target's, then the position eases
 * toward the goal. The heading comes first because goal() reads it.
 */
#include "engine/nav/Follow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace hover {
namespace {
float headingOf(const Transform& t) {
  const Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}
}  // namespace

void Follow::start() { instance = this; }

Vec3 Follow::goal() const {
  const GameObject* t = target.get();
  if (!t) return transform().position();
  const float h = heading_ * kDeg2Rad;
  // At heading 0 and distance 10 the offset is (0, height, -10), behind a target facing +Z.
  const Vec3 behind(-std::sin(h) * distance, height, -std::cos(h) * distance);
  return t->transform().position() + behind;
}

void Follow::lateUpdate() {
  const GameObject* t = target.get();
  if (!t) return;
  const float dt = time().deltaTime();
  const float want = headingOf(t->transform());
  if (!placed_ || rotationSpeed <= 0) heading_ = want;
  else heading_ = lerpAngle(heading_, want, std::min(1.0f, rotationSpeed * dt));
  const Vec3 to = goal();
  if (!placed_ || speed <= 0) transform().setPosition(to);
  else transform().setPosition(glm::mix(transform().position(), to, std::min(1.0f, speed * dt)));
  placed_ = true;
  if (lookAtTarget) transform().lookAt(t->transform());
}

}  // namespace hover
