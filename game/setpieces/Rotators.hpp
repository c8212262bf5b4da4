#pragma once
// Continuous rotators and movers of scenery: wheels and gears that spin, lamps
// that sweep, objects that face a target, and MoverRotator's three independent
// modes (spin about a direction, swing between two points, stand a set
// distance toward a point).

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class AutoRotate : public Component {
 public:
  int x_speed = 0;  // degrees per second about the own axes
  int y_speed = 0;
  int z_speed = 0;
  Quat current_rotation{kIdentity};  // the rotation at start

  void start() override;
  void update() override;
  void ResetPosition();

  static void describe(Type<AutoRotate>& t);
};

class GearRotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = -20;

  void update() override;
  static void describe(Type<GearRotate>& t);
};

class rotLight : public Component {
 public:
  static constexpr float kDegreesPerSecond = 5;

  void update() override;
  static void describe(Type<rotLight>& t);
};

class LookAt : public Component {
 public:
  Ref<Transform> target;

  void fixedUpdate() override;
  static void describe(Type<LookAt>& t);
};

enum class rotDirection { BackWard = 0, Forward = 1, Left = 2, Right = 3, Up = 4, Y_Axis = 5 };

class MoverRotator : public Component {
 public:
  static constexpr float kRotateScale = 10;  // rotateSpeed is in tenths of degrees per second
  static constexpr float kSwingClock = 2;    // startTime runs at twice the frame time

  bool isRotate = false;
  bool isMovable = false;
  bool IsMoveTowards = false;
  float rotateSpeed = 0;
  float moveSpeed = 0;
  rotDirection RotationDir = rotDirection::Forward;
  Ref<Transform> pos;
  Ref<Transform> endPos;
  float startTime = 0;
  Vec3 startPos{0};

  void start() override;
  void update() override;

  // The Euler step of one frame of `dt` seconds in the given direction.
  static Vec3 rotationStep(rotDirection direction, float rotateSpeed, float dt);
  // The blend factor from `pos` (0) to `endPos` (1) at the swing clock `startTime`.
  static float swingFactor(float startTime, float moveSpeed);

  static void describe(Type<MoverRotator>& t);
};

}  // namespace hover::game
