// What the mission flow asks of the driving controls, in the real mission
// scene with its real driving controller and steering wheel: the anchor brake
// at the ends and on the buttons, the throttle released on a retry, and the
// on-screen steering put away with the medal panel and the pause button.
#include "MissionTestSupport.hpp"

#include "engine/scene/SceneManager.hpp"
#include "game/mission/InGameUIOperations.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/PlayerTypes.hpp"
#include "game/player/WeaponTypes.hpp"
#include "game/player/SteeringWheel.hpp"
#include "game/mission/ExplosiveTypes.hpp"
#include "game/effects/EffectTypes.hpp"
#include "game/enemies/EnemyTypes.hpp"
#include "game/setpieces/ObjectiveTypes.hpp"
#include "game/setpieces/StagingTypes.hpp"

namespace hover::game::test {
namespace {

class DrivingHandOff : public MissionTest {
 protected:
  DrivingHandOff() {
    registerPlayerTypes(types);
    registerWeaponTypes(types);
    registerDriveTypes(types);
    registerCameraTypes(types);
    registerExplosiveTypes(types);
    registerEnemyTypes(types);
    registerEffectTypes(types);
    registerStagingTypes(types);
    registerObjectiveTypes(types);
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
  }
  // Level3 a moment after its start, the hovercraft driving at `accel`.
  void mission(bool withSwitchButton = true) {
    // A fatal assertion needs a function returning void, which is why the scene's objects are
    // handed over through members. It ends only this helper, not the calling test.
    ASSERT_TRUE(engine->system<SceneManager>().loadNow("Level3"));
    frames(2);
    // These pointers belong to the scene just loaded. Calling mission() again loads the scene anew
    // and must refresh both before a test uses them.
    boat = find("Hovercraft").getComponent<BoatController>().get();
    steering = find("MissionCanvas").getComponent<SteeringWheel>().get();
    ASSERT_TRUE(boat && steering);
    if (!withSwitchButton) steering->Switch_control_BTN = nullptr;
    // Steering shown and brake off are the opposite of what the tests expect later, so a passing
    // check proves that the mission flow made the change.
    steering->Group->setActive(true);
    boat->AnchorClickBool = false;
  }
  GameObject& find(const std::string& path) { return *engine->world().findByPath(path); }
  InGameUIOperations& buttons() { return *find("MissionCanvas").getComponent<InGameUIOperations>(); }

  BoatController* boat = nullptr;
  SteeringWheel* steering = nullptr;
};

// The steering, medal panel and pause button go in the same call, while the brake comes later:
// still off at 1.9 s, on at 2.1 s.
TEST_F(DrivingHandOff, CompletionPutsTheSteeringAwayAndBrakesTwoSecondsLater) {
  mission();
  Level_manager::instance->LevelComplete_PopUp();
  EXPECT_FALSE(steering->Group->activeSelf());
  EXPECT_FALSE(steering->Switch_control_BTN->activeSelf());
  EXPECT_FALSE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_FALSE(find("MissionCanvas/PauseButton").activeSelf());
  seconds(1.9f);
  EXPECT_FALSE(boat->AnchorClickBool);
  seconds(0.2f);
  EXPECT_TRUE(boat->AnchorClickBool);
}

// No frame runs between the call and the checks, so everything here, the brake included, must
// happen inside LevelFailed_PopUp itself. The cleared button reference must not stop the steps
// around it.
TEST_F(DrivingHandOff, FailureBrakesAtOnceEvenWithoutTheSwitchButton) {
  mission(false);
  Level_manager::instance->LevelFailed_PopUp();
  EXPECT_FALSE(steering->Group->activeSelf());
  EXPECT_FALSE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_FALSE(find("MissionCanvas/PauseButton").activeSelf());
  EXPECT_TRUE(boat->AnchorClickBool);
}

TEST_F(DrivingHandOff, WithoutTheSteeringWheelTheMedalsAndPauseStay) {
  ASSERT_TRUE(engine->system<SceneManager>().loadNow("Level3"));
  // Only the component is destroyed; the canvas and its panels remain. mission() cannot be used
  // here because it asserts that the wheel exists. The two frames pass before the pop-up is asked
  // for.
  engine->world().destroy(*find("MissionCanvas").getComponent<SteeringWheel>());
  frames(2);
  Level_manager::instance->LevelComplete_PopUp();
  EXPECT_TRUE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_TRUE(find("MissionCanvas/PauseButton").activeSelf());
}

TEST_F(DrivingHandOff, PauseBrakesAndRetriesReleaseTheThrottle) {
  mission();
  buttons().OnClick("Pause");
  EXPECT_TRUE(boat->AnchorClickBool);
  // A large throttle value makes the release visible: accel must fall from 250 into the range
  // above -1 and up to 0 within the click itself.
  boat->accel = 250;
  buttons().OnClick("pRetry");
  // Released, then anchored: the anchor leaves the drive just below zero.
  EXPECT_LE(boat->accel, 0);
  EXPECT_GT(boat->accel, -1);
  frames(1);

  // Reloading also clears the brake left on by the first half, so the anchor check below belongs
  // to "LF_Retry" alone.
  mission();
  boat->accel = 250;
  buttons().OnClick("LF_Retry");
  EXPECT_TRUE(boat->AnchorClickBool);
  EXPECT_LE(boat->accel, 0);
  EXPECT_GT(boat->accel, -1);
}

TEST_F(DrivingHandOff, ButtonsWithoutAnActionDoNothing) {
  mission();
  for (const char* name : {"Horn", "pSound", "Unknown", ""}) buttons().OnClick(name);
  frames(1);
  EXPECT_EQ(events("sound", "NEC"), 0);
  EXPECT_FALSE(boat->AnchorClickBool);
  // The one scene event is the load done by mission(); a button that loaded a scene would make it
  // 2.
  EXPECT_EQ(events("scene"), 1);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
}

}  // namespace
}  // namespace hover::game::test
