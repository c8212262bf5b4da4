#pragma once
// A button's (or an animation event's) call of a named operation on a
// component, with the argument the scene gives it.

#include <string>

#include "engine/reflect/Value.hpp"

namespace hover {

struct Binding {
  Ref<Component> target;
  std::string op;
  Value arg;

  bool bound() const { return target.wasSet() && !op.empty(); }
  // Calls it; false when the target is gone or has no such operation.
  bool fire() const;
};

}  // namespace hover
