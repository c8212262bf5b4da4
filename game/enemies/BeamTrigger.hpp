#pragma once
// The trigger that wakes a standing enemy when the hovercraft arrives, and
// owns the mission's message widget `Level_texts`, which the hostage rescue
// also writes to (Level_Management). On each arrival the message shows, the
// standing enemy starts firing and a scream sounds; 3 seconds later the
// message gives the mission's goal and the trigger's mesh goes, and 3 seconds
// after that the message is hidden.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class BeamTrigger : public Component {
 public:
  static constexpr float kGoalDelay = 3;
  static constexpr float kGoalSeconds = 3;
  static constexpr const char* kGoalText = "Kill All Enemies and Rescue Civilians at Pink Marker";

  static inline Ref<BeamTrigger> instance;

  Ref<GameObject> Standing_Enemy;  // the enemy with a standing shooter
  Ref<GameObject> Level_texts;     // an object with a text widget

  void start() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<BeamTrigger>& t);

 private:
  Routine arrival();
};

}  // namespace hover::game
