#pragma once
// The two prisoner pick-ups of "Level6". Each holds a chasing enemy ship: while
// its `ready` is set the ship heads straight for the hovercraft, facing it
// (the first at 20, the escort ship of the second at 40 units per second of
// smoothed frame time). `PrisonersCount` counts the prisoner groups reached;
// with 2 the mission's finish line completes it.
//
// The first pick-up stops the hovercraft, hides the driving controls and shows
// its prisoners from the pick-up camera; 10 seconds later the helicopter
// arrives in its own cut scene, and 5 seconds after that it leaves its patrol,
// follows the hovercraft and the controls come back (the steering image stays
// off). The second, after 15 seconds from the ship camera, shows the escort
// ship on patrol, and at 16 seconds sets it chasing and firing. Each pick-up
// counts and runs once, however often the hovercraft comes back during its
// cut scene.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
class Image;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class EnemyVisit : public Component {
 public:
  static constexpr float kChaseSpeed = 20;
  static constexpr float kHeliArrives = 10;
  static constexpr float kHeliAttacks = 5;
  static constexpr float kHelpShows = 5;
  static constexpr float kHelpGoes = 10;
  static constexpr float kHelpScale = 2.248026f;
  static constexpr float kHelpTween = 0.2f;
  static inline Ref<EnemyVisit> instance;

  int PrisonersCount = 0;
  Ref<GameObject> EnemyShip;
  bool ready = false;  // the scene decides whether the chase is on at start
  Ref<GameObject> EnemyHeliCopter;  // with a waypoint patrol, a follow behaviour and a shooter
  Ref<GameObject> Prisoner1;
  Ref<GameObject> Prisoner2;
  Ref<GameObject> Prisoner3;
  Ref<GameObject> MainCam;
  Ref<GameObject> heliSceneCam;
  Ref<GameObject> LookCam;
  Ref<GameObject> HelpText;
  // The driving controls hidden during the cut scenes (both pick-ups use them).
  Ref<GameObject> throttle;
  Ref<GameObject> ArrowSet;
  Ref<GameObject> SwitchCVontrol;
  Ref<GameObject> Brake;     // its image is switched off
  Ref<GameObject> Steering;  // its image is switched off, for good
  Ref<GameObject> TempPlayer;  // the last object that entered

  // A mine blast (and the mission's end) stop the first ship's chase.
  static void stopChase();

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void Attack();
  void heli();
  void SelfDestroy();

  // The cut scenes' controls: hidden (with the steering and brake images off)
  // or shown again (the brake image back on; the steering image stays off).
  void hideControls();
  void showControls();

  static void describe(Type<EnemyVisit>& t);

 private:
  bool pickedUp_ = false;
};

class EnemyVisit2 : public Component {
 public:
  static constexpr float kChaseSpeed = 40;
  static constexpr float kShipShows = 15;
  static constexpr float kShipAttacks = 16;
  static inline Ref<EnemyVisit2> instance;

  Ref<GameObject> EnemyShip;  // the escort ship: a patrol and a shooter among its children
  Ref<GameObject> Prisoner1;
  Ref<GameObject> Prisoner2;
  Ref<GameObject> Prisoner3;
  Ref<GameObject> Ship_Cam;
  Ref<GameObject> HoverCam;
  Ref<GameObject> TempPlayer;
  bool ready = false;

  // At the mission's end (and the hovercraft's death): a chasing escort ship
  // stops and its shooter is asked to stop firing.
  static void silenceEscortShip();

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void CamON();
  void Attack();

  static void describe(Type<EnemyVisit2>& t);

 private:
  bool pickedUp_ = false;
};

// Moves `ship` toward the hovercraft by `step` and turns it to face it; nothing
// without a hovercraft.
void chasePlayer(GameObject& ship, float step);

// The pick-up's arrival, shared by both: its mesh hidden, off the radar, one
// more prisoner group, the hovercraft stopped.
void pickUpPrisoners(Component& pickUp);

}  // namespace hover::game
