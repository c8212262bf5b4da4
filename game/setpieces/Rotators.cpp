/*
 * Turns and moves scenery by small per-frame steps. The rotators scale a speed in degrees per
 * second by the frame time, while MoverRotator computes its position afresh each frame from fixed
 * end points and a running clock.
 */
#include "game/setpieces/Rotators.hpp"

#include <cmath>

#include "engine/object/Transform.hpp"
#include "engine/time/Time.hpp"

namespace hover::game {

void AutoRotate::start() { current_rotation = transform().rotation(); }

void AutoRotate::update() {
  const Vec3 speeds(static_cast<float>(x_speed), static_cast<float>(y_speed), static_cast<float>(z_speed));
  transform().rotate(speeds * time().deltaTime());
}

// Only the rotation goes back to its start value; the position is left alone.
void AutoRotate::ResetPosition() { transform().setRotation(current_rotation); }

void GearRotate::update() { transform().rotate(axis::forward, kDegreesPerSecond * time().deltaTime()); }

void rotLight::update() { transform().rotate(axis::up, kDegreesPerSecond * time().deltaTime()); }

void LookAt::fixedUpdate() {
  if (target) transform().lookAt(*target);
}

void MoverRotator::start() { startPos = transform().position(); }

Vec3 MoverRotator::rotationStep(rotDirection direction, float rotateSpeed, float dt) {
  Vec3 dir{0};
  switch (direction) {
    case rotDirection::BackWard: dir = -axis::forward; break;
    case rotDirection::Forward: dir = axis::forward; break;
    case rotDirection::Left: dir = -axis::right; break;
    case rotDirection::Right: dir = axis::right; break;
    case rotDirection::Up:
    case rotDirection::Y_Axis: dir = axis::up; break;
  }
  // With `rotateSpeed` 3 and a frame of 0.02 s the step is 0.02 * 10 * 3 = 0.6 degrees.
  return dir * dt * kRotateScale * rotateSpeed;
}

float MoverRotator::swingFactor(float startTime, float moveSpeed) {
  // The quarter-turn offset makes clock 0 give (1 + 1) / 2 = 1, so the swing begins at `endPos`.
  return (std::sin(startTime * moveSpeed + kPi / 2) + 1) / 2;
}

void MoverRotator::update() {
  const float dt = time().deltaTime();
  if (isRotate) transform().rotate(rotationStep(RotationDir, rotateSpeed, dt));
  if (isMovable) startTime += kSwingClock * dt;
  if (isMovable && pos && endPos) {
    const float t = swingFactor(startTime, moveSpeed);
    transform().setPosition(pos->position() + (endPos->position() - pos->position()) * t);
  }
  // Runs last, so it overrides the swing when both modes are on.
  if (IsMoveTowards && endPos) transform().setPosition(moveTowards(startPos, endPos->position(), moveSpeed));
}

}  // namespace hover::game
