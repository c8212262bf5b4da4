#pragma once
// The exploding projectile the hovercraft fires (the bazooka's missile). Its
// first collision arms it: it goes 1.2 seconds later, and every collision in
// that time acts, so one missile can hit several things.
//
//  - "Enemy": a blast; the enemy's shooter loses 1 health and 0.2 of its bar,
//    at most once a second per missile; at 0 or less the enemy goes 2 seconds
//    later, a kill is counted and a large explosion left (on every such hit,
//    so a second missile in those 2 seconds counts a second kill).
//  - "StandingEnemy": a blast; its standing shooter wakes (once per missile);
//    within 350 units of the hovercraft its shield loses 1, and at 0 or less
//    every hit counts a kill.
//  - "Boom" (a mine): a blast; 0.2 seconds later the mine is hidden.
//  - "barrel": a big blast; the enemy group the hovercraft met goes.
//  - A trigger tagged "Crates": the crate goes and one of three items takes its
//    place; the damage item hurts the hovercraft when the crate was near it.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/scene/ObjectTemplate.hpp"

#include <vector>

namespace hover {
class Animator;
class AudioSource;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class BlastOnTrigger : public Component {
 public:
  static constexpr float kLifeAfterHit = 1.2f;
  static constexpr float kHitPause = 1;
  static constexpr float kEnemyHealthPerHit = 1;
  static constexpr float kEnemyBarPerHit = 0.2f;
  static constexpr float kEnemyRemoveDelay = 2;
  static constexpr float kShieldRange = 350;
  static constexpr float kMineHideDelay = 0.2f;
  static constexpr float kCrateDamageRange = 100;
  static constexpr float kCrateHealthCost = 3;
  static constexpr float kCrateBarCost = 0.3f;
  static constexpr const char* kDamageItemName = "Checking Damage effect(Clone)";

  static inline Ref<BlastOnTrigger> instance;

  ObjectTemplate BlastEffect;
  ObjectTemplate Big_Blast;
  ObjectTemplate AfterBurnerEnemyDestroy;
  std::vector<ObjectTemplate> Random_Elements;  // three, one drawn per crate
  Ref<GameObject> Item;            // the last item a crate left
  Ref<GameObject> Temp_Gamo;       // the last mine hit
  Ref<GameObject> tempShipEnemy;   // the last enemy hit
  bool onlyonce = false;           // an enemy hit was taken less than a second ago
  bool once = false;               // a standing enemy was woken
  bool yes = false;
  Ref<Animator> Anim;              // own, looked up at start
  Ref<AudioSource> CrateSound;     // own, looked up at start

  void start() override;
  void onCollisionEnter(const Collision& collision) override;
  void onTriggerEnter(Collider& other) override;

  void resetfalse();
  void Check();

  static void describe(Type<BlastOnTrigger>& t);

 private:
  void blastHere();
  void hitEnemy(GameObject& enemy);
  void hitStandingEnemy(GameObject& enemy);
  void hitMine(GameObject& mine);
  void hitBarrel(GameObject& barrel);
  void openCrate(GameObject& crate);
};

}  // namespace hover::game
