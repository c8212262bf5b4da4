#pragma once
// The objective panel's button: each press slides the panel down or back up
// through its animator's "Down" and "Up" states.

#include "engine/object/Component.hpp"

namespace hover {
class Animator;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Target_click : public Component {
 public:
  static inline Ref<Target_click> instance;

  int Click_Count = 0;  // 1 while the panel is down
  Ref<Animator> Up;     // the object's animator, fetched at start
  bool OnlyOnStart = true;  // presses before the start are ignored

  void start() override;
  void OnTragetButton_Click();

  static void describe(Type<Target_click>& t);
};

}  // namespace hover::game
