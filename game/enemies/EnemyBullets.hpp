#pragma once
// The enemies' projectiles. `EnemyBulletScript` is a bullet or missile pushed
// off along its forward axis (a standing enemy's at 2000, living 5 seconds,
// any other at 7000); the first trigger it touches ends it, and the
// hovercraft's costs 1 health and 0.1 of the bar. `EnemyBulletScript2` is a
// shell pushed at 5000, or a parachute soldier's bazooka lobbed in a 1-second
// arc onto the hovercraft; it costs 1 health and leaves the bar, and one that
// lands in a blast area sets off a harmless blast and the particle weapon's
// fire (`NewPartcile.FireON`). A projectile that touches
// nothing is gone after 10 seconds (5 for a standing enemy's).

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class EnemyBulletScript : public Component {
 public:
  static constexpr float kStandingForce = 2000;
  static constexpr float kStandingLife = 5;
  static constexpr float kForce = 7000;
  static constexpr float kLife = 10;

  float damageValue = 0;  // carried for the scene; a hit always costs 1
  ObjectTemplate PlayerHitEffect;

  // Whether an object of this name is a standing enemy's shot.
  static bool standingShot(std::string_view name);

  void start() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<EnemyBulletScript>& t);
};

class EnemyBulletScript2 : public Component {
 public:
  static constexpr float kForce = 5000;
  static constexpr float kLife = 10;
  static constexpr float kArcHeight = 0.5f;
  static constexpr float kArcYaw = 240;
  static constexpr float kDegreesPerArcUnit = 57.29f;

  ObjectTemplate PlayerHitEffect;
  ObjectTemplate SafeBlast;
  Ref<GameObject> targetPos;  // the hovercraft, for a lobbed shell
  bool isParachute = false;   // lobbed by a parachute soldier

  // Where the lobbed shell is at t (0..1) of its flight from `from` to `to`,
  // and its heading there.
  static Vec3 arcPosition(Vec3 from, Vec3 to, float t);
  static Quat arcRotation(float t);

  void start() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<EnemyBulletScript2>& t);

 private:
  Routine bazooka();
  void safeBlast(const GameObject& area);
};

}  // namespace hover::game
