#pragma once
// A light. Headless it only holds what game code switches: on/off (enabled),
// its intensity and its colour.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class Light : public Component {
 public:
  static void describe(Type<Light>& t);

  float intensity = 1;
  Vec4 colour{1, 1, 1, 1};  // r, g, b, a in 0..1
};

}  // namespace hover
