#pragma once
// A tilt filter: the device's acceleration through a low-pass filter, turned
// into a steering value −1..1 from its y part. The driving does not use it.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class AccelerometerMovement : public Component {
 public:
  float accel_y_zero = 0;  // the y reading that means "level"
  float sensitiveness = 1;
  float AccelerometerUpdateInterval = 1.0f / 60.0f;
  float LowPassKernelWidthInSeconds = 1;
  float LowPassFilterFactor = 0;
  Vec3 lowPassValue{0};
  float accel = 0;  // the last value asked for
  bool isFliped = false;

  void awake() override;
  void update() override;

  // Moves the filter one step toward the current acceleration and returns
  // accel_y_zero − filtered y × sensitiveness, in −1..1, negated when flipped.
  float tiltInput();

  static void describe(Type<AccelerometerMovement>& t);

 private:
  Vec3 acceleration() const;
};

}  // namespace hover::game
