#pragma once
// What state components need of screens built elsewhere (level
// selection, the template-era course
// screen). Each screen fills its link when it wakes, naming itself as
// `screen`; a link counts only while that screen is alive, so a caller tests
// live() and does nothing when the screen is absent. The callbacks may capture
// the screen: they are called only while it lives.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover::game {

struct LevelSelectionLink {
  Ref<Component> screen;
  Ref<GameObject> unlockAllLevelsButton;
  bool live() const { return static_cast<bool>(screen); }
};

struct CourseScreenLink {
  Ref<Component> screen;
  std::function<bool()> crashed;     // the rider has crashed
  std::function<int()> LevelNumber;  // the course being ridden
  bool live() const { return static_cast<bool>(screen); }
};

struct ScreenLinks {
  static inline LevelSelectionLink levelSelection;
  static inline CourseScreenLink courseScreen;

  static void reset() {
    levelSelection = {};
    courseScreen = {};
  }
};

}  // namespace hover::game
