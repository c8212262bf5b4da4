#pragma once
// An enemy shooter on a boat, helicopter, turret or tank. Every frame, unless
// the last-started shooter has been asked to stop, it looks for the
// hovercraft: within `EnemyDetectDistance` it turns to face it and, once per
// entry into range, starts a schedule of shots every `bulletGenerateSpeed`
// seconds. Leaving the range does not cancel a schedule, so each re-entry adds
// one more; `stopFire` (or stopFiring) cancels them all. It never fires in
// "Level3", whose enemies are woken by the hostage rescue instead.
//
// A gun bullet (a name containing "Bullet_From_Emitter") kills a shooter that
// has an animator: it plays "Die" at once, stops firing, and 3 seconds later
// the enemy is hidden, leaves the radar and counts as a kill.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
class Animator;
class Image;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class AIEnemy : public Component {
 public:
  // The shooter that started last in the scene.
  static inline Ref<AIEnemy> instance;

  static constexpr float kMuzzleFlashSeconds = 0.1f;
  static constexpr float kFirstShotDelay = 0.3f;
  static constexpr float kDeathSeconds = 3;
  static constexpr const char* kGunBulletName = "Bullet_From_Emitter";

  std::vector<Ref<GameObject>> Points;  // blast points for shells landing in a blast area
  Ref<GameObject> Player;               // the object tagged "Player" when left empty
  Ref<Animator> Anim;                   // its own, looked up at start; optional
  float EnemyDetectDistance = 250;
  bool IsDeath = false;
  ObjectTemplate enemyBullet;
  Ref<GameObject> bulletGemerationPoint;  // where shots are made, with its rotation
  Ref<GameObject> muzzleFlash;            // optional: shown for a moment per shot
  float bulletGenerateSpeed = 1;          // seconds between shots
  bool stopFire = false;                  // a request to stop firing, honoured every frame
  float enemyHealth = 4;                  // against the hovercraft's shells
  Ref<Image> AIEnemy_healthBar;
  bool shootOnce = false;  // a schedule was started since the hovercraft was last out of range

  // The shooter a hit on `hit` damages: its own, else the scene's last started.
  static Ref<AIEnemy> of(const GameObject& hit);

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& collision) override;

  void CheckForGorilla();
  void CheckForGorilla2();
  // Cancels every scheduled shot of this enemy.
  void stopFiring();
  // One shot: flashes the muzzle and copies the bullet at the generation point.
  void generateBullet();
  void disableMuzzleFlash();
  void DeathAnim();
  // The end of a gun kill: hidden, off the radar, counted.
  void Delay();

  static void describe(Type<AIEnemy>& t);

 private:
  bool inRange() const;
  void engage();
  void shotByGun();

  bool silent_ = false;  // in "Level3" the frame's detection never fires
};

}  // namespace hover::game
