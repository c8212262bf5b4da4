#pragma once
// Walks its object to a destination in a straight line on the ground plane
// (height kept), speeding up and braking within its acceleration, turning
// toward where it goes, and stopping short by the stopping distance. There is
// no mesh: obstacles are not walked round.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class NavAgent final : public Component {
 public:
  float speed = 3.5f;          // metres per second at most
  float acceleration = 8;      // metres per second squared
  float angularSpeed = 120;    // degrees per second
  float stoppingDistance = 0;
  bool autoBraking = true;     // slow down to arrive rather than overshoot
  bool updateRotation = true;
  bool isStopped = false;

  Vec3 destination() const { return destination_; }
  void setDestination(Vec3 p);
  bool hasPath() const { return hasPath_; }
  // Ground distance left to the destination; 0 without one.
  float remainingDistance() const;
  Vec3 velocity() const { return velocity_; }
  void resetPath();
  // Puts the agent somewhere at once, keeping no speed.
  void warp(Vec3 p);

  void update() override;

  static void describe(Type<NavAgent>& t);

 private:
  void turnToward(Vec3 direction, float dt);

  Vec3 destination_{0};
  Vec3 velocity_{0};
  bool hasPath_ = false;
};

}  // namespace hover
