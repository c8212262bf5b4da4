#pragma once
// The mission controller, one in every mission scene. It starts the mission
// (interstitial, the garage's hovercraft with its top speed, the mission's
// opening), keeps the time bonus current, and owns both ends of a mission:
// completion pays coins, medals, driving skill, achievements and the next
// mission; failure pays the consolation coins. Other components decide when a
// mission ends and reach the controller through `instance`.

#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"
#include "game/state/KeptComponent.hpp"

namespace hover {
class AudioSource;
class Follow;
class PathMover;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class AIEnemy;
class FishPointsScript;
class NavMovToDes;

class Level_manager : public Component {
 public:
  static inline Ref<Level_manager> instance;

  // The top drive force of hovercraft `index` (0..9); none outside that range.
  static std::optional<float> topSpeedOf(int index);
  // 60 per whole minute left plus 10 per remaining whole second (2:30 gives 420).
  static int timeBonusFor(int minutes, int seconds);
  // Coins the failure screen pays per medal and per kill, when it counts kills.
  static constexpr int kFailureCoinsPerItem = 100;

  // --- counters and flags --------------------------------------------------------
  int InLevelCoins = 0;
  int Lc_TargetCoins = 1000;
  int EnemyKills_Count = 0;  // raised by the enemies
  int TimeBonus_Level = 0;
  int Collision_Limits = 0;
  bool onlyonce = false;  // an end screen has been shown
  Ease easetype = kDefaultEase;
  // Mission-specific counters and flags, raised by the mission's set pieces.
  int DiffuseCount = 0;
  int SetBombCounts = 0;
  int ParachuteCount = 0;
  int Area1Count = 0;
  int Area2Count = 0;
  int Area3Count = 0;
  bool ShowParachute = false;
  bool ShowParachute2 = false;
  bool ShowParachute3 = false;
  bool L8AttackStart = false;
  bool DestinationShowL8 = false;
  bool onceL7 = false;

  // --- scene references ----------------------------------------------------------
  Ref<GameObject> HoverCraftMain;  // child i is the model of hovercraft i
  Ref<Text> MedScore_Txt;
  Ref<Text> BonScore_Txt;
  Ref<Text> TimeBonus_Txt;      // optional: without it the bonus is not kept
  Ref<Text> KillScore_Txt;      // optional
  Ref<Text> MedScore_Txt_LF;
  Ref<Text> KillScore_Txt_LF;   // optional: without it a failure pays nothing
  Ref<GameObject> L4minimap;
  Ref<GameObject> TargetImage;  // optional
  Ref<GameObject> Level2Data;   // optional
  Ref<GameObject> chest_glow;   // the glow behind the result screens' coin chest
  Ref<GameObject> LF_PopUp;     // optional: the failure screen, read by the enemies

  // --- the missions' own scene content (each optional where its mission lacks it) ---
  Ref<GameObject> Level_Command;  // the briefing panel
  Ref<GameObject> TargetBox;      // the objective box shown when the briefing is closed by Off
  Ref<GameObject> S_M_P;          // "Level2" mine hint panel
  // "Level1" tutorial hint layers.
  Ref<GameObject> BlackTutFade;
  Ref<GameObject> DamageObj;
  Ref<GameObject> RAdObj;
  Ref<GameObject> ThrottleObj;
  Ref<GameObject> WhiteMINI;        // optional
  Ref<GameObject> touchImageOnMap;  // optional
  // "Level4" opening: cameras, canvases, the transport plane and its blast.
  Ref<GameObject> MC;
  Ref<GameObject> SC;
  Ref<GameObject> L4Canvas;
  Ref<GameObject> CanvasSet;  // optional
  Ref<GameObject> L4CmdText;  // optional
  Ref<GameObject> AEROPlaneL4;
  Ref<GameObject> AEROBlast;
  Ref<GameObject> radar1;  // radar marks of the three drops
  Ref<GameObject> radar2;
  Ref<GameObject> radar3;
  // "Level7" bomb areas, each with its three possible placements as children.
  Ref<GameObject> Area1;
  Ref<GameObject> Area2;
  Ref<GameObject> Area3;
  // "Level8": enemies, the exit, the escape plane and the manual blast.
  Ref<GameObject> Enemy1;  // a boat with a follow behaviour, a shooter and a patrol
  Ref<GameObject> Enemy2;  // patrol craft on path movers with a navigation mover
  Ref<GameObject> Enemy3;
  Ref<GameObject> watchTower;
  Ref<GameObject> watchTower2;
  Ref<Text> GO_ExitPoint;
  Ref<GameObject> L8Plane;
  Ref<GameObject> L8Destination;
  Ref<GameObject> ManualBlast_btn;
  Ref<GameObject> Bomb1;  // the planted bombs, recorded when they land
  Ref<GameObject> Bomb2;
  Ref<GameObject> Bom3;
  Ref<GameObject> Cam2;  // the blast camera
  // Effects and sounds of the bound actions.
  Ref<GameObject> LCEffect;
  Ref<GameObject> LFEffect;
  Ref<AudioSource> Type_Sound;

  // --- hooks ---------------------------------------------------------------------
  void start() override;
  void update() override;

  // --- operations ----------------------------------------------------------------
  void LevelComplete_PopUp();
  void LevelFailed_PopUp();
  void Continue_LF();
  void Upgrade_LF();
  void WatchVidEarn_Coins();
  void Brakes();
  void POPO_LM();
  void Boat1();
  void TimeBonus();

  // --- briefing and the "Level1" tutorial hints -------------------------------------
  void SkipCommand();
  void Off();
  void Off1();       // the timer stops (0.1 s after the briefing opens)
  void timerStop();  // the timer runs (0.2 s after the "Level4" briefing closes)
  void DelaySound();
  void ShowRAD_Help();
  void ThrottleShowHelp();
  // --- "Level4" opening and re-entry ---------------------------------------------------
  void Parachutetrue();
  void Command();
  void Delaymap();
  void DirectLevel4();
  void Normal();
  void L4CmdShow();
  // --- "Level8" -------------------------------------------------------------------------
  void EnemyAttacksStart();
  void ManualBang();
  void LC();
  // --- bound actions ----------------------------------------------------------------------
  void TypeAudio();
  void PlayTypeSound();
  void DelayLCeffect();
  void DelayLFeffect();

  // The exit message of "Level8" once all three bombs are planted.
  static constexpr const char* kExitText = " BOMBS PLANTED ON ALL 3 Sites. Get to exit Point !!";
  // Parachutes drop when the hovercraft comes this near.
  static constexpr float kParachuteDropRange = 500;
  // "Level8": the first enemy boat follows within this distance; attacks close in at this speed.
  static constexpr float kEnemyFollowRange = 100;
  static constexpr float kAttackCloseInSpeed = 60;

  static void describe(Type<Level_manager>& t);

 private:
  // --- the mission-specific steps, one call each where the mission flow needs it ---
  // At start, before the hovercraft is set up: "Level2" mine hint, "Level7" bomb areas.
  void runStartOpenings();
  // At start, last: the briefing, or the "Level4" opening sequence.
  void runBriefingOrOpening();
  // Every frame after the time bonus: "Level4" drops, "Level7" defuses, "Level8" attack.
  void runMissionChecks();
  // At either end: "Level6" stops its escort ship.
  void silenceEnemyShip();

  // --- the pieces of the mission-specific steps ------------------------------------------
  void briefing();
  void setTimerStopped(bool stopped);
  void tutorialHints();
  void openLevel4();
  void placeBombs();
  void dropParachutes();
  void checkLevel8();
  void closeInOnPlayer(GameObject& enemy, float step);
  // "Level8": what the attack switches on a patrol craft every frame, kept between frames.
  struct PatrolCraftParts {
    KeptComponent<PathMover> path;
    KeptComponent<AIEnemy> gunner;  // on the craft's gunner child
    KeptComponent<NavMovToDes> mover;
  };
  void setOnPlayer(PatrolCraftParts& parts, const Ref<GameObject>& craft, int gunner);
  PatrolCraftParts enemy2Parts_, enemy3Parts_;
  KeptComponent<AIEnemy> towerGun_, tower2Gun_, enemy1Gun_;
  KeptComponent<Follow> enemy1Follow_;
  KeptComponent<FishPointsScript> enemy1Patrol_;

  // --- pieces of the two ends ----------------------------------------------------
  void showInterstitialOrLoad();
  void hideMissionOverlays();
  void reportAchievements();
  void reportAchievement(const std::string& slot, const std::string& flagKey, int bonus);
  void updateDrivingSkill();
  void hideDrivingControls();
  void advanceCurrentLevel();
  void payCompletion();
  void unlockNextMission();
  void scheduleOffers();
  void payFailure();

  const std::string& sceneName() const;
  int medals() const;
  int collisions() const;

  int mission_ = 0;  // of the scene it was started in (0: none), for the per-frame checks
};

}  // namespace hover::game
