#pragma once
// Small effect pieces that show, hide, copy or remove effects when something
// touches them, and the projectiles that end themselves.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

// A tank's target: its big shell arriving is removed and leaves a blast, whose
// flash goes out after 4.5 seconds, and smoke.
class BoomEffect : public Component {
 public:
  static constexpr float kFlashSeconds = 4.5f;
  static constexpr const char* kShellName = "TankBulletBig(Clone)";

  Ref<GameObject> blastEffect;
  Ref<GameObject> Smoke;

  void onTriggerEnter(Collider& other) override;
  void OFF();

  static void describe(Type<BoomEffect>& t);
};

// Where the jets' second missile comes down: it leaves a large explosion.
class BlastArea : public Component {
 public:
  static constexpr const char* kMissileName = "MissileDrop2";

  ObjectTemplate AfterBurnerTemplate;

  void onTriggerEnter(Collider& other) override;

  static void describe(Type<BlastArea>& t);
};

// A plane that explodes on whatever it hits, taking it along half a second later.
class BlastPLane : public Component {
 public:
  static constexpr float kRemoveDelay = 0.5f;

  Ref<GameObject> Blast;

  void onCollisionEnter(const Collision& collision) override;

  static void describe(Type<BlastPLane>& t);
};

// A self-propelled projectile: pushed along its forward axis every frame, it
// ends on its first collision, leaving its blast; an enemy it hits goes too
// (no kill is counted).
class SelfDestroy : public Component {
 public:
  static constexpr float kThrust = 1000;

  static inline Ref<SelfDestroy> instance;

  ObjectTemplate BlastEffect;

  void start() override { instance = Ref<SelfDestroy>(this); }
  void update() override;
  void onCollisionEnter(const Collision& collision) override;

  static void describe(Type<SelfDestroy>& t);
};

// Hides its object again 1 second after each time it is shown.
class DisableEffect : public Component {
 public:
  static constexpr float kShownSeconds = 1;

  void onEnable() override;
  void Disable();

  static void describe(Type<DisableEffect>& t);
};

// Removes its object `time_` seconds after it starts.
class DestroyTimed : public Component {
 public:
  float time_ = 5;

  void start() override;

  static void describe(Type<DestroyTimed>& t);
};

// Notes that the hovercraft has entered its trigger; nothing reads it.
class ChangeAttackTag : public Component {
 public:
  static inline Ref<ChangeAttackTag> instance;

  bool ChangeTag = false;

  void start() override { instance = Ref<ChangeAttackTag>(this); }
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<ChangeAttackTag>& t);
};

}  // namespace hover::game
