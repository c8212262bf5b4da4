#pragma once
// Pins an object without physics (a buoy, a floating prop) to the ocean's
// surface, `buoyancy` above it. In frames the ocean does not allow height
// queries the object stays where it was last put.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
class Ocean;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Boyant : public Component {
 public:
  float buoyancy = 0;       // height above the water surface
  bool hasChoppy = false;   // the ocean was choppy at start
  Vec3 lastPosition{0};

  void start() override;
  void update() override;

  static void describe(Type<Boyant>& t);

 private:
  Ref<Ocean> ocean_;
};

}  // namespace hover::game
