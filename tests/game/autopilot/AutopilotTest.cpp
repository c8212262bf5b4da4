// The autopilot on small scenes of its own (tests/fixtures/autopilot): the
// hovercraft and mission canvas templates on open water, real physics, and
// nothing but touches on the controls. It reaches points all round it, goes
// round a wall and backs off one it faces, stops at a target with the anchor,
// keeps behind a moving boat, brings the arrows back from wheel mode, and
// drives the same way twice; its hands take the arrow a player could work, set
// the throttle where asked and say why they cannot touch a covered control.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autopilot/Autopilot.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "game/GameTypes.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game::test {
namespace {

using autopilot::Autopilot;

const TypeRegistry& allTypes() {
  static const TypeRegistry* types = [] {
    auto* t = new TypeRegistry();
    registerEngineTypes(*t);
    registerTypes(*t);
    return t;
  }();
  return *types;
}

class AutopilotTest : public ::testing::Test {
 protected:
  void boot(const std::string& scene) {
    HostOptions options;
    options.assets = std::filesystem::path(HOVER_FIXTURES) / "autopilot";
    options.store = ":memory:";
    options.types = &allTypes();
    host = std::make_unique<Host>(options);
    ASSERT_TRUE(host->boot(scene));
    host->frames(25);  // settled on the water
    driver = std::make_unique<Autopilot>(host->engine());
  }
  Engine& engine() { return host->engine(); }
  GameObject& object(const char* name) {
    GameObject* go = engine().world().findByName(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }
  Scrollbar& throttle() { return *object("Throttle").getComponent<Scrollbar>(); }

  // The autopilot's frames until `done` holds or the game time is up; true when done.
  bool drive(double seconds, const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
    for (std::int64_t i = 0; i < host->framesFor(seconds); ++i) {
      driver->tick();
      if (done()) return true;
      host->frames(1);
      if (eachFrame) eachFrame();
    }
    return false;
  }
  bool reach(Vec3 goal, double seconds) {
    driver->driveTo(goal);
    return drive(seconds, [&] { return driver->arrived(); });
  }

  std::unique_ptr<Host> host;
  std::unique_ptr<Autopilot> driver;
};

TEST_F(AutopilotTest, ReachesPointsAllRoundIt) {
  struct Case {
    const char* where;
    Vec3 goal;
    double seconds;
  };
  for (const Case c : {Case{"ahead", {0, 0, 120}, 20}, Case{"behind", {0, 0, -60}, 30},
                       Case{"to the left", {-50, 0, 5}, 25}, Case{"right behind", {40, 0, -40}, 30},
                       Case{"just beside, a turning circle away", {12, 0, 4}, 30}}) {
    boot("OpenWater");
    EXPECT_TRUE(reach(c.goal, c.seconds)) << c.where << ": " << driver->distanceToGoal() << " m short, "
                                          << driver->problem();
    EXPECT_LE(driver->distanceToGoal(), Autopilot::kArrivalRadius) << c.where;
  }
}

TEST_F(AutopilotTest, GoesRoundAWallWithoutTouchingIt) {
  struct Case {
    const char* scene;
    const char* start;
  };
  for (const Case c : {Case{"Wall", "30 m before it"}, Case{"Nose", "with its bow on it"}}) {
    boot(c.scene);
    EXPECT_TRUE(reach({0, 0, 70}, 60)) << c.start << ": " << driver->distanceToGoal() << " m short";
    const auto hover = object("Hovercraft").getComponent<HoverOperation>();
    EXPECT_EQ(hover->CollisionCounter, 0) << c.start << ": the wall (an obstacle) was hit";
  }
}

TEST_F(AutopilotTest, StopsAtATargetWithTheAnchor) {
  boot("OpenWater");
  GameObject& dock = object("Dock");
  driver->driveTo(dock);
  ASSERT_TRUE(drive(30, [&] { return driver->arrived(); }));
  const auto boat = object("Hovercraft").getComponent<BoatController>();
  EXPECT_FALSE(boat->AnchorClickBool);
  driver->stop();
  ASSERT_TRUE(drive(15, [&] { return driver->still() && driver->throttleSet(); }));
  EXPECT_TRUE(boat->AnchorClickBool) << "stopped by the anchor button";
  EXPECT_EQ(throttle().value(), 0.5f) << "the throttle at rest";
  EXPECT_LT(driver->distanceToGoal(), 20) << "coasted on past the dock";
}

TEST_F(AutopilotTest, KeepsBehindAMovingBoat) {
  boot("OpenWater");
  GameObject& boat = object("Boat");
  // The boat cruises across at 8 m/s, 40 m ahead at the start.
  Vec3 at = boat.transform().position();
  const float step = 8 * host->dt();
  float farthest = 0;
  int frame = 0;
  driver->follow(boat);
  drive(
      30, [] { return false; },
      [&] {
        at.x += step;
        boat.transform().setPosition(at);
        if (++frame > host->framesFor(10)) farthest = std::max(farthest, driver->distanceToGoal());
      });
  EXPECT_LT(farthest, 2 * Autopilot::kFollowGap) << "lost touch after catching up";
  EXPECT_GT(driver->distanceToGoal(), 3) << "ran into it";
  EXPECT_GT(driver->speed(), 4) << "keeps pace";
}

TEST_F(AutopilotTest, DrivesTheSameWayTwice) {
  Vec3 ends[2];
  for (Vec3& end : ends) {
    boot("Wall");
    reach({0, 0, 70}, 60);
    end = driver->position();
  }
  EXPECT_EQ(std::memcmp(&ends[0], &ends[1], sizeof(Vec3)), 0)
      << ends[0].x << " " << ends[0].z << " vs " << ends[1].x << " " << ends[1].z;
}

TEST_F(AutopilotTest, InWheelModeTapsTheSwitchForTheArrows) {
  boot("OpenWater");
  const auto wheel = object("MissionCanvas").getComponent<SteeringWheel>();
  wheel->Switch_Controls();  // the player chose the wheel
  ASSERT_FALSE(wheel->Group->activeInHierarchy());
  EXPECT_TRUE(reach({-50, 0, 5}, 25)) << driver->distanceToGoal() << " m short";
  EXPECT_TRUE(wheel->Group->activeInHierarchy()) << "the arrows are back";
  EXPECT_EQ(wheel->Count, 1);
}

// --- the hands --------------------------------------------------------------------------------

TEST_F(AutopilotTest, TheThrottleHandGoesWhereAsked) {
  // From rest; 0.52 is closer than the drag threshold, so the finger goes past it and back.
  for (const float want : {1.0f, 0.0f, 0.25f, 0.52f, 0.5f, 0.75f}) {
    boot("OpenWater");
    driver->setCruise(1);
    std::string problem;
    autopilot::Controls& hands = driver->controls();
    hands.find();
    bool there = false;
    for (int frame = 0; frame < 10 && !there; ++frame) {
      there = hands.setThrottle(want, problem);
      if (!there) host->frames(1);
    }
    EXPECT_TRUE(there) << want << ": " << problem;
    EXPECT_NEAR(throttle().value(), want, 0.01f);
  }
}

TEST_F(AutopilotTest, RestIsExactlyTheMiddle) {
  // The drive reads a throttle of exactly 0 as rest; a hair off it is a push.
  boot("OpenWater");
  autopilot::Controls& hands = driver->controls();
  hands.find();
  std::string problem;
  for (const float want : {1.0f, 0.5f}) {
    for (int frame = 0; frame < 10 && !hands.setThrottle(want, problem); ++frame) host->frames(1);
  }
  host->frames(1);
  EXPECT_EQ(throttle().value(), 0.5f);
}

// Controls are found by name and kind wherever they are: of two left arrows,
// one a player can work wins over one switched off, and of two alike the first
// a walk down the scene meets (the last root first, the last child first).
TEST_F(AutopilotTest, TakesTheArrowAPlayerCouldWork) {
  struct Case {
    const char* what;
    std::function<void(Button& original, Button& extra, GameObject& canvas)> arrange;
    const char* pressed;
  };
  const Case cases[] = {
      {"the original switched off", [](Button& original, Button&, GameObject&) { original.interactable = false; }, "extra"},
      {"the extra switched off", [](Button&, Button& extra, GameObject&) { extra.interactable = false; }, "original"},
      {"both work, the extra on a later root", [](Button&, Button&, GameObject&) {}, "extra"},
      {"both work, the extra the canvas's last child",
       [](Button&, Button& extra, GameObject& canvas) { extra.transform().setParent(&canvas.transform()); }, "extra"},
      {"both work, the extra the canvas's first child",
       [](Button&, Button& extra, GameObject& canvas) {
         extra.transform().setParent(&canvas.transform());
         extra.transform().setAsFirstSibling();
       },
       "original"},
  };
  for (const Case& c : cases) {
    boot("OpenWater");
    World& world = engine().world();
    Button& original = *object("Left").getComponent<Button>();
    GameObject& root = world.create("Extra");
    root.addComponent<Canvas>().setSortOrder(10);
    GameObject& arrow = world.create("Left");
    arrow.transform().setParent(&root.transform());
    arrow.addComponent<RectTransform>().setSizeDelta({60, 60});
    arrow.addComponent<Image>();
    Button& extra = arrow.addComponent<Button>();
    arrow.transform().setPosition({640, 400, 0});
    c.arrange(original, extra, object("MissionCanvas"));
    int originalPresses = 0, extraPresses = 0;
    original.pressed.add([&] { ++originalPresses; });
    extra.pressed.add([&] { ++extraPresses; });

    autopilot::Controls& hands = driver->controls();
    hands.find();
    hands.steer(autopilot::Steer::Left);
    host->frames(1);
    const std::string pressed = originalPresses == 1 && extraPresses == 0   ? "original"
                                : originalPresses == 0 && extraPresses == 1 ? "extra"
                                                                            : "neither or both";
    EXPECT_EQ(pressed, c.pressed) << c.what;
  }
}

TEST_F(AutopilotTest, SaysWhyACoveredControlCannotBeTouched) {
  boot("Covered");
  autopilot::Controls& hands = driver->controls();
  hands.find();
  std::string problem;
  EXPECT_FALSE(hands.setThrottle(1, problem));
  EXPECT_EQ(problem, "the throttle's handle cannot be touched: 'Hint/Sheet' is over it");
  EXPECT_FALSE(hands.canSteer());
  driver->driveTo(Vec3(0, 0, 100));
  drive(3, [] { return false; });
  EXPECT_EQ(throttle().value(), 0.5f) << "nothing moved it";
  EXPECT_EQ(driver->problem(), problem);
}

}  // namespace
}  // namespace hover::game::test
