/*
 * Awake derives the filter factor and seeds the filter with the current reading, then each update
 * takes one filter step and stores the steering value in accel.
 */
#include "game/player/AccelerometerMovement.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"

namespace hover::game {

Vec3 AccelerometerMovement::acceleration() const { return engine().system<Input>().acceleration(); }

void AccelerometerMovement::awake() {
  // A kernel of no width filters nothing.
  LowPassFilterFactor =
      LowPassKernelWidthInSeconds > 0 ? AccelerometerUpdateInterval / LowPassKernelWidthInSeconds : 1.0f;
  lowPassValue = acceleration();
}

void AccelerometerMovement::update() { accel = tiltInput(); }

float AccelerometerMovement::tiltInput() {
  // With the defaults the factor is 1/60, and every call moves the filter, so extra calls in a
  // frame would weaken the smoothing.
  lowPassValue = glm::mix(lowPassValue, acceleration(), clamp01(LowPassFilterFactor));
  const float value = std::clamp(accel_y_zero - lowPassValue.y * sensitiveness, -1.0f, 1.0f);
  return isFliped ? -value : value;
}

}  // namespace hover::game
