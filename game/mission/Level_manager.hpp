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

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Level_manager : public Component {
 public:
  static inline Ref<Level_manager> instance;

  // The top drive force of hovercraft `index` (0..9); none outside that range.
  static std::optional<float> topSpeedOf(int index);
  // 60 per whole minute left plus 10 per remaining whole second (2:30 gives 420).
  static int timeBonusFor(int minutes, int seconds);
  // Coins the failure screen pays per medal and per kill, when it counts kills.
  static constexpr int kFailureCoinsPerItem = 100;
  static constexpr int kRewardedVideoCoins = 500;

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
};

}  // namespace hover::game
