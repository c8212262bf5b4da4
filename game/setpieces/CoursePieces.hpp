#pragma once
// The motorbike course's other pieces: a bridge that falls when a falling
// object lands on it, a lift started by a wheel, a flashing obstacle.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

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

bool isBikeWheel(const GameObject& object);

}  // namespace hover::game
