#pragma once
// The motorbike course's other pieces: a bridge that falls when a falling
// object lands on it, a lift started by a wheel, a flashing obstacle, a piece
// that tips over when the front wheel hits it, and a plank group that gives
// way under the wheels and comes to rest where it lands.

#include <string>

#include "engine/object/Component.hpp"

namespace hover {
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Fallbridge : public Component {
 public:
  Ref<Transform> Fallingobject;
  void onCollisionEnter(const Collision& collision) override;
  static void describe(Type<Fallbridge>& t);
};

// Holds the lift's Loopmove still until a wheel enters its trigger.
class enabellift : public Component {
 public:
  Ref<GameObject> Liftbase;
  void start() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<enabellift>& t);

 private:
  void setLiftMoving(bool on);
};

// Shows `child` from the start and every 3 seconds after. `Deactive` hides it;
// nothing calls it, so once shown the obstacle stays.
class flashobstacle : public Component {
 public:
  Ref<GameObject> child;
  static constexpr float kPeriod = 3;
  void start() override;
  void Active();
  void Deactive();
  static void describe(Type<flashobstacle>& t);
};

// On a solid piece: the front wheel's hit tips `Fallobj` over on `Axis` to
// `Value` (bouncing as it lands) and turns `Gear` to Y -90.
class Falloncollision : public Component {
 public:
  Ref<GameObject> Fallobj, Gear;
  std::string Axis;  // the rotation key: "x", "y" or "z"
  float Value = 0;
  float timetofinish = 2;

  static constexpr float kGearY = -90;

  void onCollisionEnter(const Collision& collision) override;
  static void describe(Type<Falloncollision>& t);
};

// A trigger riding a kinematic plank group (`Rotaterparent`). A wheel entering
// while the group is held turns `Rotateobject`, lets the group fall and takes
// the collider of `Diablecollidergrp` away; the group's landing on an object
// named "Flashend" holds it again, ends this trigger, sends the circle of
// `Group1` rolling off on its own and hides `Group2`.
class Grouprotater : public Component {
 public:
  Ref<GameObject> Rotateobject, Rotaterparent, Group1, Group2, Diablecollidergrp;
  std::string Axis;  // the rotation key: "x", "y" or "z"
  float Rotvalue = 0;
  float Timetofinish = 0;
  Ref<GameObject> childcircle;  // "Circle/circleround" under Group1, found at the start

  static constexpr const char* kLanding = "Flashend";
  static constexpr const char* kCirclePath = "Circle/circleround";
  static constexpr float kCircleX = 330, kCircleSeconds = 1;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<Grouprotater>& t);

 private:
  void giveWay();
  void land();
  Ref<Rigidbody> groupBody() const;
};

bool isBikeWheel(const GameObject& object);

}  // namespace hover::game
