#pragma once
// A patrol boat (a name containing "MIlitryEnemyBoat") and the hiding zone
// where the player waits for it to pass. The sensor, on the boat's path, opens
// the hiding zone when the boat passes (`EnterCount` 0 → 3, and 3 seconds
// later → 1) and closes it on the next pass (1 → 2, and 8 seconds later → 0);
// a pass at 3 or 2 changes nothing. The hovercraft itself touching the sensor
// starts the level's attack. Once the player has changed hovercraft, the
// sensor is gone.
//
// The hiding zone shows "STAY HERE LET ENEMY GO AWAY" while the hovercraft is
// inside. Whatever leaves it gives the hiding place away: the boat leaves its
// path, takes one step toward the hovercraft and, with the level's watchtower,
// opens fire.

#include "engine/object/Component.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Sensor : public Component {
 public:
  static inline Ref<Sensor> instance;
  static constexpr const char* kPatrolName = "MIlitryEnemyBoat";
  static constexpr float kOpenAfter = 3;
  static constexpr float kResetAfter = 8;

  int EnterCount = 0;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void Set1();
  void SetCount0();

  static void describe(Type<Sensor>& t);

 private:
  void patrolPassed();
};

class VisibleTOENEMY : public Component {
 public:
  static inline Ref<VisibleTOENEMY> instance;
  static constexpr const char* kHideText = "STAY HERE LET ENEMY GO AWAY";
  static constexpr float kStepSpeed = 30;

  Ref<Text> AlertText;
  Ref<GameObject> MilitryAIEnemy;  // the patrol boat: a path mover and a shooter

  void start() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // The hiding zone's own trigger on or off.
  void setOpen(bool open);
  void hideAlert();

  static void describe(Type<VisibleTOENEMY>& t);

 private:
  bool closing_ = false;
};

}  // namespace hover::game
