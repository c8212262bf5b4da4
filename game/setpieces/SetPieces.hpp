#pragma once
// Scripted events that fire when the hovercraft reaches a spot: an enemy
// helicopter revealed in a cut-scene that then fires faster, boats and
// ships setting off along their paths, the steering locked into a turn for
// good, a stretch of land raced without buoyancy, and an enemy group placed
// at one of two spots when the mission starts.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class DistanceChange : public Component {
 public:
  static constexpr float kDistanceSeconds = 0.1f;
  static constexpr float kRevealSeconds = 8;
  static constexpr float kAlertShotSeconds = 7;  // the helicopter's period once alerted

  float Away_Distance = 450;
  Ref<GameObject> EnemyHelicopter;  // with an AIEnemy
  Ref<GameObject> EnemyView;
  Ref<GameObject> MainCam;
  Ref<GameObject> GunCam;

  void onTriggerEnter(Collider& other) override;
  void delay();
  void Alert();
  static void describe(Type<DistanceChange>& t);
};

// The follow distance of the play camera's own rig: the Follow on `camera`,
// else its Orbit (a helicopter's Follow may have started last, so the
// last-started Follow is not the camera's). A camera without either is left alone.
void setFollowDistance(GameObject& camera, float distance);

class L6Pathmove : public Component {
 public:
  Ref<GameObject> Ship;  // with a path mover and an audio source
  Ref<GameObject> Boat;  // with a path mover

  void onTriggerEnter(Collider& other) override;
  static void describe(Type<L6Pathmove>& t);
};

class ShipMOve : public Component {
 public:
  static constexpr float kRemoveSeconds = 2;

  Ref<GameObject> BoatL5;  // with a path mover

  void onTriggerEnter(Collider& other) override;
  static void describe(Type<ShipMOve>& t);
};

class Turn200 : public Component {
 public:
  bool Yes = false;  // never cleared: the turn holds for the rest of the mission
  int wheelAngle = 0;
  Ref<GameObject> Plane2;

  void update() override;
  void onTriggerEnter(Collider& other) override;
  static void describe(Type<Turn200>& t);
};

class TryScript : public Component {
 public:
  static constexpr float kLandTurning = 5000;
  static constexpr float kLandSpeed = 8000;
  static constexpr float kWaterMass = 5;
  static constexpr float kWaterSpeed = 1000;

  Ref<GameObject> temp;  // the hovercraft, remembered on contact

  void onCollisionStay(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;
  static void describe(Type<TryScript>& t);
};

class SpawnRandom : public Component {
 public:
  std::vector<Ref<Transform>> Points;  // the first two are the spots
  ObjectTemplate EnemyGroup;

  void start() override;
  static void describe(Type<SpawnRandom>& t);
};

}  // namespace hover::game
