#pragma once
// A trail behind a moving object; switched on and off by enabling it.

#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class TrailRenderer : public Component {
 public:
  static void describe(Type<TrailRenderer>& t);

  float time = 5;  // seconds a point of the trail lasts (hides Component::time())
};

}  // namespace hover
