#pragma once
// A button's (or an animation event's) call of a named operation on a
// component, with the arguments the scene gives it.

#include <string>
#include <vector>

#include "engine/reflect/Value.hpp"

namespace hover {

struct Binding {
  Ref<Component> target;
  std::string op;
  std::vector<Value> args;
  // A binding written without "component" switches this object on or off
  // ("op": "SetActive", "arg": false: a screen's close button hides its screen).
  Ref<GameObject> object;

  bool bound() const { return (target.wasSet() || object.wasSet()) && !op.empty(); }
  // Whether what it calls is still there.
  bool live() const { return target || object; }
  // Calls it; false when the target is gone or the call was refused (an
  // unknown name, arguments that do not fit: reported as an error event).
  bool fire() const;
};

}  // namespace hover
