// The briefing at the start of a mission, its two ways out, and the hint chain
// of the first mission's tutorial.
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "openings_Fixture.hpp"

namespace hover::game::test {
namespace {

// Starts a mission scene with a hidden briefing panel and follows what the level manager does to
// the panel, the clock and the store. Stored flags steer the start, so a test sets them before
// calling start(), whose single frame lets the manager read them. The tutorial tests below work
// the same way, then step through the hints by time. Most waits end just before or just after a
// scheduled moment.
class Briefing : public OpeningsTest {
 protected:
  void start(const std::string& scene) {
    mission(scene, [&](Level_manager& m) {
      // Panel and target both start inactive, so finding one active proves the manager switched it
      // on.
      panel = &object("Level_Command", nullptr, false);
      target = &object("TargetBox", nullptr, false);
      m.Level_Command = panel;
      m.TargetBox = target;
    });
    frames(1);
  }
  GameObject* panel = nullptr;
  GameObject* target = nullptr;
};

TEST_F(Briefing, FirstStartShowsItAndStopsTheClockATenthLater) {
  start("Level3");
  EXPECT_TRUE(panel->activeSelf());
  // Stored as soon as the panel shows, not when it is closed.
  EXPECT_EQ(engine->store().getInt(keys::CommandDone), 1);
  EXPECT_FALSE(timer->TimerStop);
  // The stop is due at 0.1 seconds: the clock still runs after the first frame and stands after
  // this wait.
  seconds(0.12f);
  EXPECT_TRUE(timer->TimerStop);
  manager->Off();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(timer->TimerStop);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(events("sound", "NEC"), 0) << "Off closes without a sound";
}

TEST_F(Briefing, ClosedBeforeTheClockStopsTheClockKeepsRunning) {
  start("Level6");
  manager->SkipCommand();
  // Goes well past the 0.1 second mark, so a stop still pending from the opening would show here.
  seconds(0.5f);
  EXPECT_FALSE(timer->TimerStop);
}

TEST_F(Briefing, SeenBeforeItIsSkippedAtOnce) {
  engine->store().setInt(keys::CommandDone, 1);
  start("Level8");
  EXPECT_FALSE(panel->activeSelf());
  // This way out plays the sound, whereas Off() is silent.
  EXPECT_EQ(events("sound", "NEC"), 1);
  seconds(0.5f);
  EXPECT_FALSE(timer->TimerStop);
}

TEST_F(Briefing, OnlyTheBriefedMissionsShowIt) {
  for (const char* scene : {"Level4", "Level5"}) {
    // Each pass needs a first start; a flag kept from the scene before would hide whether this one
    // stored it.
    engine->store().deleteAll();
    start(scene);
    EXPECT_FALSE(panel->activeSelf()) << scene;
    EXPECT_FALSE(engine->store().hasKey(keys::CommandDone)) << scene;
  }
}

TEST_F(Briefing, InLevel4TheClockRunsAFifthOfASecondAfterTheClose) {
  engine->store().setInt(keys::RetryClicked, 1);
  start("Level4");
  // Stopped by hand, since no briefing does it in this scene. The restart is due 0.2 seconds after
  // the close: still stopped at 0.18, running at 0.22.
  timer->TimerStop = true;
  manager->SkipCommand();
  EXPECT_FALSE(panel->activeSelf());
  seconds(0.18f);
  EXPECT_TRUE(timer->TimerStop);
  seconds(0.04f);
  EXPECT_FALSE(timer->TimerStop);
}

class Tutorial : public OpeningsTest {
 protected:
  void start() {
    // Marks the briefing as seen, so its panel and clock stop stay out of the hint schedule.
    engine->store().setInt(keys::CommandDone, 1);
    mission("Level1", [&](Level_manager& m) {
      m.BlackTutFade = &object("BlackTutFade", nullptr, false);
      m.DamageObj = &object("DamageObj");
      // Gives DamageObj a first child, which the second step of the chain hides.
      object("Hint", m.DamageObj.get());
      m.RAdObj = &object("RAdObj");
      // The resting height: the hint slides from 500 down to 160 and later returns.
      m.RAdObj->transform().setLocalPosition(Vec3(0, 500, 0));
      m.ThrottleObj = &object("ThrottleObj", nullptr, false);
      m.L4minimap->addComponent<Canvas>();
    });
    frames(1);
  }
};

// The optional layers (the minimap highlight and the touch marker) are absent here.
TEST_F(Tutorial, HintsFollowEachOtherOnTheirSchedule) {
  start();
  EXPECT_TRUE(manager->BlackTutFade->activeSelf());
  // The checks fall at about 3.05, 4.05, 5.1, 7.1 and 10.1 seconds, each shortly after a step of
  // the chain.
  seconds(3.05f);
  EXPECT_NEAR(manager->DamageObj->transform().localScale().x, 0.6f, 1e-4);
  EXPECT_EQ(events("sound", "Notification"), 1);
  seconds(1);
  EXPECT_EQ(manager->L4minimap->getComponent<Canvas>()->sortOrder(), 2);
  EXPECT_FALSE(manager->DamageObj->transform().child(0)->gameObject().activeSelf());
  seconds(1.05f);
  EXPECT_NEAR(manager->RAdObj->transform().localPosition().y, 160, 1e-3);
  seconds(2);
  EXPECT_TRUE(manager->ThrottleObj->activeSelf());
  // The minimap was raised to order 2 for its own hint and must drop back once the throttle hint
  // is up.
  EXPECT_EQ(manager->L4minimap->getComponent<Canvas>()->sortOrder(), 0);
  seconds(3);
  EXPECT_NEAR(manager->RAdObj->transform().localPosition().y, 500, 1e-3);
  EXPECT_EQ(events("sound", "Notification"), 3);
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Tutorial, NoHintsOnceTheTutorialIsOver) {
  engine->store().setInt(keys::TUTORIAL_OVER, 1);
  start();
  // Long enough for the first hint, due at about 3 seconds, to have sounded if the chain had
  // started.
  seconds(8);
  EXPECT_FALSE(manager->BlackTutFade->activeSelf());
  EXPECT_EQ(events("sound", "Notification"), 0);
}

}  // namespace
}  // namespace hover::game::test
