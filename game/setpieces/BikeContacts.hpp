#pragma once
// The bike's own sensors: the rider's body meets the finish line or the
// ground, the wheels report ground contact and pass camera zones and save points.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

// A trigger at the rider's torso or head. It acts only while the bike is ridden:
// after a crash, or once either trigger has taken the finish, it does nothing.
class BodyTrigger : public Component {
 public:
  bool finish = false;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<BodyTrigger>& t);
};

// On each wheel. A wheel touching two things at once stays grounded until the
// last contact ends.
class SendCollisionToParent : public Component {
 public:
  bool isFront = false;
  int contacts = 0;  // collisions going on now

  static constexpr float kWideView = 70, kNarrowView = 49, kViewSeconds = 0.5f;

  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;
  void onTriggerEnter(Collider& other) override;
  // Applies one step of the field-of-view tween to the main camera.
  void updateCameraPosition(float fieldOfView);
  static void describe(Type<SendCollisionToParent>& t);

 private:
  void report(bool grounded);
  void tweenView(float to);
};

}  // namespace hover::game
