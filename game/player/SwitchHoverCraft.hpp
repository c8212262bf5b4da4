#pragma once
// The switch point: a trigger where the player changes to another hovercraft.
// Staying on it stops the hovercraft and offers the switch button; the press
// turns the lights off, shows a typed message for 6 s and then removes the
// switch point. From the press on, the patrol sensors no longer see the
// player, for the rest of the mission.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class SwitchHoverCraft : public Component {
 public:
  static constexpr float kModelSwitchDelay = 1;
  static constexpr float kButtonOffDelay = 0.1f;
  static constexpr float kMessageSeconds = 6;

  static inline Ref<SwitchHoverCraft> instance;

  Ref<GameObject> SwitchBtn;
  Ref<GameObject> Lights;
  Ref<GameObject> PopUpText;  // with a TypeWriterEffect
  bool Switched = false;
  // Used by the scene's own animation of the model change.
  Ref<GameObject> BlackFadeIn;
  Ref<GameObject> BlackFadeOut;
  Ref<GameObject> ModelEnemyCraft;
  Ref<GameObject> EnemyModel;

  void start() override;
  void onTriggerStay(Collider& other) override;

  void SwitchBtnFun();
  void ModelSwitch();
  void SwitchBtnFalse();
  void MESSAGEOFF();

  // Whether the player switched in this mission; still true once the switch
  // point is gone, false in the next mission.
  static bool switchedInMission();

  static void describe(Type<SwitchHoverCraft>& t);

 private:
  // The switch point goes after its message, so the switch is remembered by an
  // object that lives as long as the mission: the hovercraft's lights.
  static inline Ref<GameObject> switchedCraft_;
};

}  // namespace hover::game
