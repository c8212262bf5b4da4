// What the mission flow asks of the driving controls, in a real mission scene
// with stand-ins for the driving controller and the steering wheel: the
// anchor brake at the ends and on the buttons, the throttle released on a
// retry, and the on-screen steering put away with the medal panel and the
// pause button.
#include "MissionTestSupport.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/mission/InGameUIOperations.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerTypes.hpp"

namespace hover::game::test {
namespace {

struct FakeBoat : Component {
  float accel = 250;
  int anchorClicks = 0;
  void Anchor_Click() { ++anchorClicks; }
  static void describe(Type<FakeBoat>& t) {
    t.field("accel", &FakeBoat::accel);
    t.op("Anchor_Click", &FakeBoat::Anchor_Click);
  }
};

struct FakeSteering : Component {
  Ref<GameObject> Group;
  Ref<GameObject> Switch_control_BTN;
  static void describe(Type<FakeSteering>& t) {
    t.field("Group", &FakeSteering::Group);
    t.field("Switch_control_BTN", &FakeSteering::Switch_control_BTN);
  }
};

class DrivingHandOff : public MissionTest {
 protected:
  DrivingHandOff() {
    registerPlayerTypes(types);
    types.add<FakeBoat>("BoatController");
    types.add<FakeSteering>("SteeringWheel");
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
  }
  void mission(bool withSwitchButton = true) {
    ASSERT_TRUE(engine->system<SceneManager>().loadNow("Level3"));
    boat = &engine->world().findByName("Hovercraft")->addComponent<FakeBoat>();
    GameObject& wheel = object("SteeringWheel");
    steering = &wheel.addComponent<FakeSteering>();
    steering->Group = &object("Group", &wheel);
    if (withSwitchButton) steering->Switch_control_BTN = &object("Switch", &wheel);
    frames(2);
  }
  GameObject& find(const std::string& path) { return *engine->world().findByPath(path); }
  InGameUIOperations& buttons() { return *find("MissionCanvas").getComponent<InGameUIOperations>(); }

  FakeBoat* boat = nullptr;
  FakeSteering* steering = nullptr;
};

TEST_F(DrivingHandOff, CompletionPutsTheSteeringAwayAndBrakesTwoSecondsLater) {
  mission();
  Level_manager::instance->LevelComplete_PopUp();
  EXPECT_FALSE(steering->Group->activeSelf());
  EXPECT_FALSE(steering->Switch_control_BTN->activeSelf());
  EXPECT_FALSE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_FALSE(find("MissionCanvas/PauseButton").activeSelf());
  seconds(1.9f);
  EXPECT_EQ(boat->anchorClicks, 0);
  seconds(0.2f);
  EXPECT_EQ(boat->anchorClicks, 1);
}

TEST_F(DrivingHandOff, FailureBrakesAtOnceEvenWithoutTheSwitchButton) {
  mission(false);
  Level_manager::instance->LevelFailed_PopUp();
  EXPECT_FALSE(steering->Group->activeSelf());
  EXPECT_FALSE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_FALSE(find("MissionCanvas/PauseButton").activeSelf());
  // Once with the upgrade offer, once with the failure screen.
  EXPECT_EQ(boat->anchorClicks, 2);
}

TEST_F(DrivingHandOff, WithoutTheSteeringWheelTheMedalsAndPauseStay) {
  ASSERT_TRUE(engine->system<SceneManager>().loadNow("Level3"));
  frames(2);
  Level_manager::instance->LevelComplete_PopUp();
  EXPECT_TRUE(find("MissionCanvas/MedalPanel").activeSelf());
  EXPECT_TRUE(find("MissionCanvas/PauseButton").activeSelf());
}

TEST_F(DrivingHandOff, PauseBrakesAndRetriesReleaseTheThrottle) {
  mission();
  buttons().OnClick("Pause");
  EXPECT_EQ(boat->anchorClicks, 1);
  EXPECT_FLOAT_EQ(boat->accel, 250);
  buttons().OnClick("pRetry");
  EXPECT_EQ(boat->anchorClicks, 2);
  EXPECT_FLOAT_EQ(boat->accel, 0);
  frames(1);

  mission();
  buttons().OnClick("LF_Retry");
  EXPECT_EQ(boat->anchorClicks, 1);
  EXPECT_FLOAT_EQ(boat->accel, 0);
}

TEST_F(DrivingHandOff, ButtonsWithoutAnActionDoNothing) {
  mission();
  for (const char* name : {"Horn", "pSound", "Unknown", ""}) buttons().OnClick(name);
  frames(1);
  EXPECT_EQ(events("sound", "NEC"), 0);
  EXPECT_EQ(boat->anchorClicks, 0);
  EXPECT_EQ(events("scene"), 1);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
}

}  // namespace
}  // namespace hover::game::test
