#pragma once
// The chase of "Level5". Its trigger rides on the fleeing boat, so it meets
// what the boat passes: a "SpeedChange" marker slows the boat to 45, the end
// station means the boat escaped (the mission fails at once), and the
// hovercraft touching it catches the boat: it stops, the camera circles it,
// "BUSTED !!!" slides in after 1.5 s and the mission completes 6 s after the
// touch. The first time the hovercraft closes to 120 units the boat speeds up
// to 65 and laughs.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class CatchPoint : public Component {
 public:
  static constexpr float kCloseIn = 120;
  static constexpr float kFleeSpeed = 65;
  static constexpr float kMarkerSpeed = 45;
  static constexpr float kMarkerRemoveDelay = 0.5f;
  static constexpr float kBustedDelay = 1.5f;
  static constexpr float kBustedSlide = 1;
  static constexpr float kCompleteDelay = 6;
  static constexpr const char* kBustedText = "BUSTED !!!";
  static constexpr const char* kEscapedReason = "Failed To Catch Enemy !!";
  static constexpr const char* kEscapedText = "Failed To Catch Enemy";

  static inline Ref<CatchPoint> instance;

  Ref<GameObject> Enemy_to_Catch;  // the fleeing boat, on a path mover
  Ref<GameObject> main_cam;        // the play camera with its Orbit
  Ref<GameObject> particle;        // the marker effect
  Ref<GameObject> EnemyLaugh;
  bool once = false;               // the boat has sped up
  Ref<Text> BUSTED_txt;

  void start() override { instance = Ref<CatchPoint>(this); }
  void update() override;
  void onTriggerEnter(Collider& other) override;
  // The mission's completion, 6 s after the catch.
  void LC();

  static void describe(Type<CatchPoint>& t);

 private:
  void setBoatSpeed(float speed);
  void caught(GameObject& hovercraft);
  void escaped();
};

}  // namespace hover::game
