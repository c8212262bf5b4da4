/*
 * Turns each spinner by a negative Z angle scaled by frame time: at 100 degrees per second, a 0.02
 * second frame turns 2 degrees.
 */
#include "game/frontend/LoadingSpinners.hpp"

#include "engine/object/Transform.hpp"
#include "engine/time/Time.hpp"

namespace hover::game {
namespace {
void spinClockwise(Component& spinner, float degreesPerSecond) {
  spinner.transform().rotate(Vec3(0, 0, -degreesPerSecond * spinner.time().deltaTime()));
}
}  // namespace

void LoadingRotate::update() { spinClockwise(*this, kDegreesPerSecond); }

void loadingWheel::update() { spinClockwise(*this, kDegreesPerSecond); }

}  // namespace hover::game
