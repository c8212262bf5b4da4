#pragma once
// What state components need of the template-era course screen, built
// elsewhere. The screen fills its link when it wakes, naming itself as
// `screen`; a link counts only while that screen is alive, so a caller tests
// live() and does nothing when the screen is absent. The callbacks may capture
// the screen: they are called only while it lives.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover::game {

struct CourseScreenLink {
  Ref<Component> screen;
  std::function<bool()> crashed;     // the rider has crashed
  std::function<int()> LevelNumber;  // the course being ridden
  bool live() const { return static_cast<bool>(screen); }
};

struct ScreenLinks {
  static inline CourseScreenLink courseScreen;

  static void reset() { courseScreen = {}; }
};

}  // namespace hover::game
