#pragma once
// The patrol of an enemy ship or helicopter: `targetObj` travels straight from
// waypoint to waypoint at `fishSpeed`, facing where it goes. In linear mode it
// visits the points in order and starts over; in random mode each next point
// is drawn from all of them (the same one may come again). The missions switch
// it off when the enemy turns on the hovercraft.

#include <vector>

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class FishPointsScript : public Component {
 public:
  static constexpr float kArrivalDistance = 1;

  bool isRandomMovement = false;
  std::vector<Ref<GameObject>> wayPoints = std::vector<Ref<GameObject>>(5);
  Ref<GameObject> targetObj;
  int fishSpeed = 0;       // units per second
  int randPoints = 0;      // the current point in linear mode
  int previousPoints = 0;  // the current point in random mode

  void start() override;
  void update() override;

  // The point after `current` of `count` in linear mode.
  static int nextInOrder(int previous, int current, int count);

  static void describe(Type<FishPointsScript>& t);

 private:
  int& current() { return isRandomMovement ? previousPoints : randPoints; }
  void arrive();
};

}  // namespace hover::game
