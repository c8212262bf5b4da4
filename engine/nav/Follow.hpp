#pragma once
// Keeps its object behind a target at a distance and height, easing there,
// and looking at it: a chase camera, or a helicopter hanging behind a boat.
// Runs after the frame's movement (late update).

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class Follow final : public Component {
 public:
  // The one that started last; settable distance for whoever needs the camera rig.
  static inline Ref<Follow> instance;

  Ref<GameObject> target;
  float distance = 10;       // behind the target, horizontally
  float height = 5;          // above it
  float speed = 3;           // easing rate per second for the position; 0 snaps
  float rotationSpeed = 3;   // easing rate for the heading; 0 snaps
  bool lookAtTarget = true;

  void start() override;
  void lateUpdate() override;
  void setDistance(float d) { distance = d; }
  // Where it wants to be now.
  Vec3 goal() const;

  static void describe(Type<Follow>& t);

 private:
  float heading_ = 0;  // degrees, eased toward the target's
  bool placed_ = false;
};

}  // namespace hover
