#pragma once
// A mission's surrender cutscene and hostage rescue. Once all five enemies are
// gone the cutscene camera shows the helicopter arriving for 10 seconds. In
// its trigger the hovercraft is offered the rescue button; the rescue frees
// the hostages, shows the gang's boss and the medals from the second cutscene
// camera, and tells the player what is left to do.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Level_Management : public Component {
 public:
  static constexpr float kCutsceneSeconds = 10;
  static constexpr float kBossDelay = 5;
  static constexpr float kBossSeconds = 8;
  static constexpr float kMessageSeconds = 5;
  static constexpr const char* kSurrenderText =
      " Gang Members have Surrendered.\nNow,Collect All Meadals And Reach to Destination";

  Ref<GameObject> E1, E2, E3, E4, E5;
  Ref<GameObject> Mcam;      // main camera
  Ref<GameObject> GunCam;    // weapon camera
  Ref<GameObject> ScenCam;   // the surrender cutscene
  Ref<GameObject> Scene2Cam; // the rescue cutscene
  Ref<GameObject> m_CAnvas;
  Ref<GameObject> B_Canvas;
  Ref<GameObject> HeliCopter;
  Ref<GameObject> Rescue_Btn;
  Ref<GameObject> Res_Group;  // the hostages
  Ref<GameObject> BossGroup;
  Ref<GameObject> Med_Group;  // the medals
  bool ONLYONCE = false;

  void update() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void RescueThem();

  // An enemy hidden or already destroyed counts as gone.
  bool enemiesGone() const;

  static void describe(Type<Level_Management>& t);

 private:
  Routine surrender();
  Routine rescue();
  void showPlay(bool on);
};

}  // namespace hover::game
