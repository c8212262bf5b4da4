#pragma once
// Small animations of menu pages: an element that slides in from far away and
// one that pops up from nothing, each time it is enabled, and a steady spin.

#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
class Animator;
}  // namespace hover

namespace hover::game {

enum class eMOVE_MODE : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// The world offset an element slides in from: `distance` up, down, left or right.
Vec3 slideInOffset(eMOVE_MODE mode, float distance);

class MoveEffectHandler : public Component {
 public:
  eMOVE_MODE _moveMode = eMOVE_MODE::Up;
  float moveTime = 0;
  float moveDelay = 0;
  float defaultValue = 1000;
  // The local position it slides to, recorded on the first enable; exactly
  // zero records again on every enable.
  Vec3 _InitialPosition{0};

  void onEnable() override;

  static void describe(Type<MoveEffectHandler>& t);
};

class ScaleEffectHandler : public Component {
 public:
  Ref<Animator> myAnimator;  // paused while it pops up; may be empty
  float scaleTime = 0;
  float scaleDelay = 0;

  void onEnable() override;

  static void describe(Type<ScaleEffectHandler>& t);
};

class StarRotation : public Component {
 public:
  // Degrees per second about each axis.
  int x_rot = 0;
  int y_rot = 0;
  int z_rot = 0;

  void update() override;

  static void describe(Type<StarRotation>& t);
};

}  // namespace hover::game
