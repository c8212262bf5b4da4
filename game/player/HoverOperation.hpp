#pragma once
// The player's hovercraft in a mission: its health and health bar, medals and
// collision count, the pickups, hazards and mines it touches, the hit overlay
// and the death failure. Enemies, blasts, the level manager and the mission's
// set pieces reach the hovercraft through `instance`.
//
// The mission events are the other half of the class: finish lines, rescue
// groups, parachutists, bomb sites, jets and the tutorial brake, each bound to
// a mission by the scene's name and to its trigger by tag or name part, and
// the rescue, drop and set-bomb buttons (HoverEvents.cpp, HoverButtons.cpp).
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
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class HoverOperation : public Component {
 public:
  static constexpr float kFullHealth = 10.0f;
  static constexpr float kBarPerHealthPoint = 0.1f;
  static constexpr int kBulletKitRounds = 30;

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

  // --- the mission events' scene content (each mission sets its own) -------------------
  Ref<GameObject> DropBtn;
  Ref<GameObject> Verify_text;  // an object with a text widget for mission messages
  Ref<GameObject> minesPop;     // the mines pop-up, slid in on its local x
  Ref<GameObject> Arrest_Btn;   // hidden by the intruder trigger
  // "Level3": the groups to rescue, the destination and the people shown there.
  Ref<GameObject> AI_group2;
  Ref<GameObject> GroupAero;
  Ref<GameObject> Pcylinder;
  Ref<GameObject> AllGroup;
  // "Level4": the parachutists (each with a rigid body) and their landing areas.
  Ref<GameObject> parachute1;
  Ref<GameObject> parachute2;
  Ref<GameObject> parachute3;
  Ref<GameObject> Para_Area1;
  Ref<GameObject> Para_Area2;
  Ref<GameObject> Para_Area3;
  ObjectTemplate GlowEffect;
  // "Level5": the jets, woken by their triggers, and the missiles they drop.
  Ref<GameObject> Level5Jet;
  Ref<GameObject> Level5Jet2;
  Ref<GameObject> Level5Jet3;
  Ref<GameObject> L5MissileDrop;
  Ref<GameObject> L5MissileDrop2;
  ObjectTemplate AfterBurnerEnemyDestroy;
  Ref<GameObject> L5Attack;  // the explosions made
  Ref<GameObject> L5Attack2;
  // Bombs dropped from the hovercraft, and the bomb sites' markers.
  ObjectTemplate Bombs_Template;
  Ref<GameObject> generate_POINT;
  Ref<GameObject> tempBombClone;
  Ref<Rigidbody> Temp_RigidBody;
  Ref<GameObject> TempB1;
  Ref<GameObject> TempB2;
  Ref<GameObject> TempB3;
  Ref<GameObject> TempBCave;

  // --- flags of the mission events -----------------------------------------------------
  bool BtnPressed = false;  // scene value: while set, "Verify Details" is not offered
  bool Arrested = false;    // scene value, read by the intruder trigger
  bool IsBoatTriggered = false;  // stayed in an "Intruder" or "Safe" trigger; never cleared
  bool oneTime = false;          // the second rescue button made a verification
  bool oneTime2 = false;         // the first rescue button made a verification
  bool onlyonce2 = false;        // the "Level3" half-way message was shown
  bool DoneL3 = false;           // "Level5": the first jet's rule ran
  bool DoneL4 = false;           // "Level5": the third rule ran; "Level4": a parachutist was just rescued
  bool rescueClicked_L4 = false;   // the second parachutist was rescued
  bool rescueClicked3_L4 = false;  // the third parachutist was rescued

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

  // --- the mission events' buttons and delayed calls ----------------------------------
  void Rescue_AI();
  void Rescue_AI2();
  void L4Rescue();
  void Drop();
  void SetBomb();
  void NOHELP();
  void TextOFF_RESCUE();
  void L3Done();
  void Delay_LC();
  void OFF_INTREACTABLE();
  void falseparachute();
  void falseShow();
  void SetBTN_Off();
  void offbrakes();
  void Attack();
  void Attack2();

  static constexpr const char* kHalfWayText = " Save Drowning People On\nOther Side";
  static constexpr const char* kVerifyingText = "Veryfying Detatils";
  static constexpr const char* kVerifyLabel = "Verify Details";
  // A parachutist this near can be rescued.
  static constexpr float kRescueRange = 25;
  // "Level5": the jets drop their missiles this near.
  static constexpr float kJetRange = 350;
  static constexpr float kSecondJetRange = 275;
  static constexpr float kBombPush = 2000;

  // The "Level4" rescue button this frame. The first parachutist within reach
  // that has not landed in the fail area decides: its number (1..3) when it is
  // the one parachutist out (the button shows), -1 when others are out too
  // (the button is left as it is); 0 when none decides (the button hides).
  // `landed` is the fail area's first parachutist, `thirdLanded` the third's.
  static int parachuteToOffer(const bool reached[3], const bool active[3], bool landed, bool thirdLanded);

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

  // Mission events (HoverEvents.cpp): the rows before the pickups, those after
  // them, the stay rows and the per-frame rules.
  void missionEntryFirst(Collider& trigger, const std::string& scene);
  void missionEntryLast(Collider& trigger, const std::string& scene);
  void rescueStay(GameObject& zone);
  void missionStay(Collider& trigger, const std::string& scene);
  void finish(Collider& trigger);
  void brakeTutorial(GameObject& trigger);
  void slideMinesPop();
  void missionFrame();
  void watchJets();
  void halfWayMessage();
  void offerParachuteRescue();
  // Buttons (HoverButtons.cpp).
  void rescued();
  void verify(bool secondButton);
  void hideRescueButtons();

  const std::string& sceneName() const;

  bool deathRaised_ = false;
  int mission_ = 0;  // of the scene it was started in (0: none), for the per-frame rules
};

}  // namespace hover::game
