#pragma once
// Moves its object along authored waypoints at a set speed, turning to face
// the way it goes. Everything on the object (triggers too) travels with it.
// Disabling the component pauses it where it is; stop() does the same until
// resume(). The points are world positions, or the children of `path` in order.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class PathMover final : public Component {
 public:
  std::vector<Vec3> waypoints;
  Ref<GameObject> path;        // used when no waypoints are listed
  float speed = 10;            // metres per second
  bool loop = true;            // from the last point back to the first, for ever
  bool faceDirection = true;
  float turnSpeed = 0;         // degrees per second; 0 turns at once
  bool startAtFirstPoint = false;

  void start() override;
  void update() override;

  void stop() { stopped_ = true; }
  void resume() { stopped_ = false; }
  bool stopped() const { return stopped_; }
  void changeSpeed(float s) { speed = s; }
  // The waypoint it is heading for.
  int target() const { return target_; }
  // The last point of an open path reached.
  bool finished() const { return finished_; }
  // Moves the object by `distance` along the path (what update does each frame).
  void advance(float distance);

  static void describe(Type<PathMover>& t);

 private:
  std::vector<Vec3> points() const;
  void face(Vec3 direction, float dt);

  int target_ = 0;
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace hover
