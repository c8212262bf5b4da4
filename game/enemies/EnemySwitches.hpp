#pragma once
// Triggers that switch enemies on and off. Each reacts to the hovercraft
// (tag "Player") unless said otherwise.
//  - StartFiring shows its helicopter; FiringStop stops its fire and destroys it.
//  - StopEnemy: the escort ship (a name containing "EnemyShip") arriving ends
//    the first pick-up's chase; the trigger goes 2 seconds later.
//  - PlayerDetect starts the level's attack and shows the detection banner;
//    PlayerDetected sets the attack going every frame (the level manager's
//    `L8AttackStart`); EnemyAttacks switches on a list of shooters.
//  - GetIdle: a character that stops (animator trigger "Stop") when a plane
//    (a name containing "Plane") arrives.

#include <string>
#include <vector>

#include "engine/object/Component.hpp"

namespace hover {
class Animator;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

// Whether the collider's object is the hovercraft.
bool isHovercraft(const Collider& other);
// Switches on the shooter of `enemy`, if it has one.
void enableShooter(const GameObject* enemy);

class StartFiring : public Component {
 public:
  Ref<GameObject> HeliCopter;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<StartFiring>& t);
};

class FiringStop : public Component {
 public:
  Ref<GameObject> HeliCopter;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<FiringStop>& t);
};

class StopEnemy : public Component {
 public:
  static constexpr float kLinger = 2;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<StopEnemy>& t);
};

class PlayerDetect : public Component {
 public:
  static constexpr const char* kDetectedText = " YOU ARE DETECTED BY AN ENEMY !!!";
  Ref<Text> Detected_TEXT;  // optional
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<PlayerDetect>& t);
};

class PlayerDetected : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<PlayerDetected>& t);
};

class EnemyAttacks : public Component {
 public:
  std::vector<Ref<GameObject>> Enemies;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<EnemyAttacks>& t);
};

class GetIdle : public Component {
 public:
  Ref<Animator> Anim;  // its own when left empty
  void start() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<GetIdle>& t);
};

}  // namespace hover::game
