#pragma once
// An on-screen joystick knob: dragged, it follows the finger within
// `MovementRange` pixels of where it started on each axis in use, and springs
// back when released. Its offset is published in `delta` (−1..1 per axis);
// nothing in the driving reads it.

#include <string>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class JoystickMobile : public Component {
 public:
  enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

  static inline Vec2 delta{0};

  int MovementRange = 100;  // replaced by the screen width / 8 whenever enabled
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  Vec3 m_StartPos{0};
  bool m_UseX = false;
  bool m_UseY = false;

  void onEnable() override;
  void start() override;

  // The knob's pointer handlers (bound at start), by screen position.
  void drag(Vec2 pointer);
  void release();

  static void describe(Type<JoystickMobile>& t);

 private:
  void publish();
};

}  // namespace hover::game
