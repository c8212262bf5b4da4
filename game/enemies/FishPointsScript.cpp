/*
 * Moves an object round a list of waypoints: a frame's step toward the current point, a turn to
 * face it, and on arrival the choice of the next.
 */
#include "game/enemies/FishPointsScript.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

int FishPointsScript::nextInOrder(int previous, int current, int count) {
  // With 5 points, 3 leads to 4 and 4 wraps to 0.
  return current >= count - 1 ? 0 : previous + 1;
}

void FishPointsScript::start() { current() = 0; }

void FishPointsScript::update() {
  const int count = static_cast<int>(wayPoints.size());
  const int index = current();
  if (!targetObj || index < 0 || index >= count) return;
  const Ref<GameObject>& point = wayPoints[static_cast<std::size_t>(index)];
  if (!point) return;
  Transform& mover = targetObj->transform();
  const Vec3 goal = point->transform().position();
  mover.setPosition(moveTowards(mover.position(), goal, static_cast<float>(fishSpeed) * time().deltaTime()));
  // A step that lands exactly on the goal leaves no direction to face.
  if (distance(mover.position(), goal) > 0) mover.lookAt(goal);
  if (distance(mover.position(), goal) <= kArrivalDistance) arrive();
}

void FishPointsScript::arrive() {
  const int count = static_cast<int>(wayPoints.size());
  if (isRandomMovement) {
    previousPoints = engine().random().rangeExclusive(0, count);
  } else {
    // Both indices get the same value, so `previous + 1` carries on from the current point.
    const int next = nextInOrder(previousPoints, randPoints, count);
    randPoints = next;
    previousPoints = next;
  }
}

}  // namespace hover::game
