#pragma once
// The loading scenes' spinners; each turns the object it sits on about its Z
// axis, clockwise on screen.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LoadingRotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;
  void update() override;
  static void describe(Type<LoadingRotate>& t);
};

class loadingWheel : public Component {
 public:
  static constexpr float kDegreesPerSecond = 300;
  void update() override;
  static void describe(Type<loadingWheel>& t);
};

}  // namespace hover::game
