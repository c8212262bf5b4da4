#pragma once
// The closing scenes of the rescue missions.
//
// Civilians_Rescued: each time the hovercraft enters its trigger the screen
// fades to black (3.5 s), the rescued groups appear behind a second fade
// (3.5 s), the waiting group goes and the boats sail off, and 2.5 seconds
// later the end camera takes over from the play camera.
//
// Prisoners_In: the drop-off that swallows each prisoner reaching it.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Civilians_Rescued : public Component {
 public:
  static constexpr float kFadeSeconds = 3.5f;
  static constexpr float kSecondFadeSeconds = 3.5f;
  static constexpr float kSailSeconds = 2.5f;

  Ref<GameObject> BlackFadeImg;
  Ref<GameObject> BlackFadeImg2;
  Ref<GameObject> Civilians_Group;
  Ref<GameObject> Prisoner_Group;
  Ref<GameObject> Unrescued;
  Ref<GameObject> Boat1;  // each with a path mover, switched off until then
  Ref<GameObject> Boat2;
  Ref<GameObject> Boat3;
  Ref<GameObject> EndCam;
  Ref<GameObject> MainCam;

  void onTriggerEnter(Collider& other) override;
  void Delay();
  void Delay2();
  void Delay3();

  static void describe(Type<Civilians_Rescued>& t);
};

class Prisoners_In : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<Prisoners_In>& t);
};

}  // namespace hover::game
