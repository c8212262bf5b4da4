#pragma once
// Closes the unlock offers of the menu screens: every pop-up that offers to
// unlock all hovercraft or all missions shrinks away with the spring ease.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class ClosePOP : public Component {
 public:
  static constexpr float kCloseSeconds = 0.5f;

  Ref<GameObject> ULP;  // tagged "levelunlockp", found at start
  Ref<GameObject> UHP;  // tagged "hoverunlockp", found at start

  void start() override;
  void ClosePopUp();

  static void describe(Type<ClosePOP>& t);
};

}  // namespace hover::game
