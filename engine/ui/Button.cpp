/*
 * Sends click, press and release through one helper, which runs the scene's bindings before the
 * C++ listeners.
 */
#include "engine/ui/Button.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiEvents.hpp"

namespace hover {

namespace {

bool fire(Button& b, const char* hook, const std::vector<Binding>& bindings, Listeners<>& listeners) {
  // Checked once, ahead of both groups: a binding that switches the button off does not stop this
  // event's listeners.
  if (!b.canFire()) return false;
  fireBindings(bindings);
  fireListeners(b, hook, listeners);
  return true;
}

}  // namespace

bool Button::click() { return fire(*this, "onClick", onClick, clicked); }
bool Button::press() { return fire(*this, "onPress", onPress, pressed); }
bool Button::release() { return fire(*this, "onRelease", onRelease, released); }

void Button::awake() { ensureRect(*this); }

}  // namespace hover
