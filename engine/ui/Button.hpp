#pragma once
// A push button. Pressing (pointer down), releasing (pointer up) and clicking
// (down and up over the button) run the scene's bindings for that event, each
// with its argument, then the C++ listeners. Nothing fires unless the button is
// active, enabled and interactable; click(), press() and release() say whether
// it fired (a script's `click PATH` fails otherwise).

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hover {

template <class T>
class Type;

class Button final : public Component, public PointerHandler {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  std::vector<Binding> onPress;
  std::vector<Binding> onRelease;
  Listeners<> clicked;
  Listeners<> pressed;
  Listeners<> released;

  bool canFire() const { return interactable && isActiveAndEnabled(); }
  bool click();
  bool press();
  bool release();

  bool handlesPress() const override { return true; }
  bool interactive() const override { return interactable; }
  void onPointerDown(const PointerEvent&) override { press(); }
  void onPointerUp(const PointerEvent&) override { release(); }
  void onPointerClick(const PointerEvent&) override { click(); }

  void awake() override;
  static void describe(Type<Button>& t);
};

}  // namespace hover
