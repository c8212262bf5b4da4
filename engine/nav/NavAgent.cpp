/*
 * Moves its object over the ground in update: it picks a wanted speed, shifts the stored velocity
 * toward it within the acceleration, then steps and turns by that velocity.
 */
#include "engine/nav/NavAgent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace hover {
namespace {
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void NavAgent::setDestination(Vec3 p) {
  destination_ = p;
  hasPath_ = true;
}

float NavAgent::remainingDistance() const {
  return hasPath_ ? magnitude(flat(destination_ - transform().position())) : 0.0f;
}

void NavAgent::resetPath() {
  hasPath_ = false;
  velocity_ = Vec3(0);
}

void NavAgent::warp(Vec3 p) {
  transform().setPosition(p);
  velocity_ = Vec3(0);
}

void NavAgent::update() {
  const float dt = time().deltaTime();
  if (dt <= 0) return;
  const Vec3 here = transform().position();
  const Vec3 toGoal = flat(destination_ - here);
  // Negative inside the stopping distance, where no speed is wanted.
  const float left = magnitude(toGoal) - stoppingDistance;
  float wanted = 0;
  Vec3 dir(0);
  if (hasPath_ && !isStopped && left > 1e-4f) {
    dir = toGoal / magnitude(toGoal);
    // With speed 3.5 and acceleration 8, the braking cap below takes hold about 0.77 m before the
    // stop.
    wanted = speed;
    // Brake so that the speed reaches zero at the stop: v² = 2 a d.
    if (autoBraking && acceleration > 0) wanted = std::min(wanted, std::sqrt(2 * acceleration * left));
  }
  const Vec3 target = dir * wanted;
  // Without a positive acceleration, the huge limit lets the velocity jump straight to its target.
  velocity_ = moveTowards(velocity_, target, acceleration > 0 ? acceleration * dt : 1e9f);
  Vec3 step = velocity_ * dt;
  // Never past the stop.
  if (left > 0 && glm::dot(step, dir) > left) step = dir * left;
  if (left <= 1e-4f && hasPath_) step = Vec3(0);
  transform().setPosition(here + step);
  if (updateRotation && glm::dot(velocity_, velocity_) > 1e-8f) turnToward(velocity_, dt);
}

void NavAgent::turnToward(Vec3 direction, float dt) {
  const Quat want = lookRotation(flat(direction));
  const Quat now = transform().rotation();
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * want)));
  // The share of the remaining turn allowed this frame: 120 degrees per second over 0.02 s is 2.4,
  // so a 24 degree gap gives 0.1. A near-zero angle skips the division.
  const float t = angle > 1e-4f ? std::min(1.0f, angularSpeed * dt / angle) : 1.0f;
  transform().setRotation(slerp(now, want, t));
}

}  // namespace hover
