#pragma once
// The player's hovercraft in a mission: its health and health bar, medals and
// collision count, the pickups, hazards and mines it touches, the hit overlay
// and the death failure. Enemies, blasts, the level manager and the mission's
// set pieces reach the hovercraft through `instance`.
//
// Full health is 10 points; the bar `GreenBarHover` shows 0.1 of fill per point
// and stops at 0 and 1. Health and bar move separately: some hits lower only
// the bar, and a repair raises the bar even at full health.

#include <string>
#include <string_view>

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
class AudioSource;
class Image;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class HoverOperation : public Component {
 public:
  static constexpr float kFullHealth = 10.0f;
  static constexpr float kBarPerHealthPoint = 0.1f;

  static inline Ref<HoverOperation> instance;

  // --- state of this mission (nothing is stored) ----------------------------------
  float HoverCraft_Health = kFullHealth;  // other components subtract from it directly
  int Points = 0;            // medals collected; the medal panel has three places
  int CollisionCounter = 0;  // obstacle and barrel hits, for the driving skill
  bool onlyonce = false;     // a "Bullet" hit was taken since the last trigger exit
  bool IsTriggeredToFire = false;
  bool FoundIntruder = false;
  Ref<GameObject> TempGameObj;  // the object of the last trigger entered
  Ref<GameObject> EGo;          // filled only by EnemyGroup

  // --- scene references --------------------------------------------------------------
  Ref<Image> GreenBarHover;
  Ref<GameObject> playerBulletHitEffectFadeIn;
  Ref<GameObject> playerBulletHitEffectFadeOut;
  Ref<GameObject> HitEffect;  // pickup glow
  Ref<GameObject> BlastEffect;
  Ref<GameObject> Flame;
  ObjectTemplate Crasheffect;
  Ref<GameObject> EffectMedal;  // the flying medal
  Ref<GameObject> Medal_Panel;
  Ref<GameObject> Medal1;
  Ref<GameObject> Medal2;
  Ref<GameObject> Medal3;
  Ref<GameObject> pause_Btn;
  Ref<GameObject> MainCanvas;  // while inactive the driving controls take no input
  Ref<GameObject> tempLights;  // optional: decides LightsON
  Ref<AudioSource> LC;         // own audio source, looked up at start
  // Optional buttons of the mission events, hidden on every trigger exit.
  Ref<GameObject> SetBomb_Btn;
  Ref<GameObject> Rescue_Btn;
  Ref<GameObject> Rescue_Btn2;
  Ref<GameObject> Baloon;  // "Level3" destination balloon, hidden at start

  // --- hooks -------------------------------------------------------------------------
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  // --- operations ----------------------------------------------------------------------
  // The hit overlay: fade-in shown 0.8 s, then fade-out 0.8 s. Several may run at once.
  Routine showPlayerHitEffect();
  // The mine's delayed failure: the death failure's steps, not counted as the death.
  void OFF();
  void OFF2();
  void ON_MEDALS();
  void Home();
  void LightsON();
  void EnemyGroup();

  // Whether the death failure has been raised in this mission.
  bool deathRaised() const { return deathRaised_; }

  static void describe(Type<HoverOperation>& t);

 private:
  // Bar changes stop at 0 and 1.
  void changeBar(float by);
  void startHitEffect();
  void raiseFailure();

  // Trigger entry: the pickups and hazards, each an independent check.
  void hitBarrel(GameObject& barrel);
  void repair(GameObject& kit);
  void takeBulletKit(GameObject& kit);
  void takeBullet(GameObject& bullet);
  void collectMedal(GameObject& medal);
  void flyMedal();

  // Trigger stay: fire zones of "Level3", "Level5" and "Level6".
  void burn(GameObject& zone, std::string_view scene);
  void scorch(float healthPerSecond, float step);
  void hitMine();

  const std::string& sceneName() const;

  bool deathRaised_ = false;
};

}  // namespace hover::game
