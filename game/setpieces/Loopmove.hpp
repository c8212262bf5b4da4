#pragma once
// A platform or lift on a waypoint path: it travels straight from point to
// point at `speed`; past the last point it heads for the first again, and
// unless `loop` is set it stops there. A hovercraft resting on it is made its
// child while the contact lasts, so it rides along.

#include <vector>

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Loopmove : public Component {
 public:
  std::vector<Ref<Transform>> waypoints;
  float waypointRadius = 1;
  float speed = 2;
  bool loop = false;
  int targetwaypoint = 0;

  void update() override;
  void onCollisionStay(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

  static void describe(Type<Loopmove>& t);

 private:
  void advanceTarget();
};

}  // namespace hover::game
