#pragma once
// The supply depot. Waiting in its trigger anchors the hovercraft and offers
// the collect button. Collecting opens the gate, shows the depot from its own
// camera and holds the hovercraft still (kinematic) while the truck drives off
// past the medals it leaves; 13 seconds after the click the play camera and
// overlays return, the objective shows as done and the depot object goes.

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
class AudioSource;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class CollectSupplies : public Component {
 public:
  static constexpr float kGateOpenX = 1.18f;
  static constexpr float kGateSeconds = 4;
  static constexpr float kDriveSeconds = 7;
  static constexpr float kInstructionSeconds = 2;

  Ref<GameObject> Collect_btn;  // optional
  Ref<GameObject> Sup_false;    // optional: supplies still to collect
  Ref<GameObject> Sup_true;     // optional: supplies collected
  Ref<GameObject> Main_Cam;
  Ref<GameObject> SceneCam;
  Ref<GameObject> Lorry;  // with a path mover, switched off until the truck leaves
  Ref<GameObject> Medal_Group;
  Ref<GameObject> Scene_Canvas;
  Ref<GameObject> MiniCan;
  Ref<GameObject> Instr_Text;  // optional
  Ref<AudioSource> trkSource;  // its own, fetched at start
  Ref<GameObject> wheel1;      // with a MoverRotator each
  Ref<GameObject> wheel2;
  Ref<GameObject> Gate;
  AudioClip trk_Sound;
  AudioClip Metal_Gate;

  void start() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void Colect_Btn_Click();
  void Move_Truck();
  void Delay();
  void delay2();

  static void describe(Type<CollectSupplies>& t);

 private:
  void holdHovercraft(bool held);
  void turnWheels(bool on);
  void showDepotScene(bool on);
};

}  // namespace hover::game
