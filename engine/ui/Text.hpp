#pragma once
// A text widget. Lines are separated by "\n". It lets touches through unless
// raycastTarget is set, so a label never blocks the button under it.

#include <string>

#include "engine/ui/Graphic.hpp"

namespace hover {

class Text final : public Graphic {
 public:
  std::string text;

  Text() : Graphic(false) {}
  static void describe(Type<Text>& t);
};

}  // namespace hover
