// The motorbike course screen: its clock and distance labels, the course build
// on small course and bike templates, the end of a run (crash once, time out,
// finish) and the controls it hands to the bike.
#include "../state/StateTestSupport.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/Transform.hpp"
#include "engine/scene/TemplateLibrary.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/CourseTypes.hpp"
#include "game/frontend/MenuManager.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/player/BikeTypes.hpp"
#include "game/player/Motorcycle.hpp"

namespace hover::game::test {
namespace {

// Seconds left on the clock and the text they must give.
struct ClockCase {
  int remaining;
  const char* label;
};

// Two digits are a minimum width, not a limit: 6001 s is 100 minutes and 1 second and shows as
// 100:01.
TEST(CourseClock, MinutesAndSecondsInTwoDigits) {
  const ClockCase cases[] = {
      {90, "Time 01:30"}, {60, "Time 01:00"}, {59, "Time 00:59"}, {1, "Time 00:01"},
      {0, "Time 00:00"},  {600, "Time 10:00"}, {6001, "Time 100:01"},
  };
  for (const ClockCase& c : cases) EXPECT_EQ(MenuManager::clockLabel(c.remaining), c.label) << c.remaining;
}

struct RoundCase {
  double value;
  long rounded;
};

// A plain round would turn 2.5 into 3 and −2.5 into −3; here both go to the even side, 2 and −2.
// The values 2.4999 and 2.5001 show that the rule touches exact halves alone.
TEST(CourseDistance, HalvesGoToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {12, 12}, {-2.5, -2}, {-3.5, -4},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(MenuManager::roundHalfToEven(c.value), c.rounded) << c.value;
}

// In the first case x differs by 6 and z by 8, which gives 10; the height difference of 103 is
// ignored. The other two land on halves, so the label must use the even rounding: 2.5 reads 2 and
// 3.5 reads 4.
TEST(CourseDistance, OnlyXAndZCount) {
  EXPECT_EQ(MenuManager::distanceLabel(Vec3(10, 100, 0), Vec3(4, -3, 8)), "Distance To Finish: 10m");
  EXPECT_EQ(MenuManager::distanceLabel(Vec3(2.5f, 0, 0), Vec3(0, 40, 0)), "Distance To Finish: 2m");
  EXPECT_EQ(MenuManager::distanceLabel(Vec3(0, 0, 3.5f), Vec3(0)), "Distance To Finish: 4m");
}

// A screen with its screens and labels, on course templates made for the test.
class CourseScreen : public StateTest {
 protected:
  CourseScreen() {
    registerCourseTypes(types);
    registerBikeTypes(types);
    TemplateLibrary& templates = engine->system<TemplateLibrary>();
    templates.define("LEVEL1", R"({"name": "LEVEL1", "children": [
        {"name": "StartPoint", "transform": {"position": [3, 4, -5]}},
        {"name": "Line", "tag": "Finish", "transform": {"position": [23, 9, -5]}}]})");
    // Has a finish but no StartPoint, which makes it the broken course for the error test.
    templates.define("LEVEL2", R"({"name": "LEVEL2", "children": [{"name": "Line", "tag": "Finish"}]})");
    templates.define("Bike", R"({"name": "Bike", "components": [{"type": "Motorcycle_Controller"}],
        "children": [{"name": "Body"}]})");
    engine->world().defineLayer(13, "Motorcycle");
    engine->world().defineLayer(14, "Ragdoll");
    templates.define("OtherBike", R"({"name": "OtherBike"})");
    // A static that outlives each test, so a value left by an earlier one would choose another
    // course and time limit.
    LevelSelectionScript::levelIndexNo = 0;
  }

  // Builds the screen; it starts (and lays course levelIndexNo + 1) on the next frame.
  MenuManager& screen(std::vector<int> limits = {90, 60}) {
    World& world = engine->world();
    // The fields are filled within one batch, so the component has its screens and labels before
    // it starts.
    world.beginBatch();
    MenuManager& m = world.create("MenuManager").addComponent<MenuManager>();
    // Pairs each field with an object name. The first element spells out std::pair so that the
    // braced ones after it take the same type.
    for (auto [field, name] : {std::pair{&m._LoadScreen, "Countdown"}, {&m._PausedScreen, "Paused"},
                               {&m._WinScreen, "Win"}, {&m._CrashedScreen, "Crash"},
                               {&m._GameScreen1, "Labels"}, {&m._GameScreen2, "Controls"}}) {
      GameObject& s = world.create(name);
      // Screens begin hidden; one found active later was shown by the screen's own code.
      s.setActive(false);
      *field = &s;
    }
    for (auto [field, name] : {std::pair{&m._TimeLabel, "Time"}, {&m._DistanceLabel, "Distance"},
                               {&m._LevelLabel, "Level"}, {&m._SoundLabel, "Sound"}, {&m._LoadingLabel, "Count"}})
      *field = &world.create(name).addComponent<Text>();
    m._Overlay = &world.create("Overlay").addComponent<Image>();
    m._SFXSource = &world.create("SFX").addComponent<AudioSource>();
    m._CrashedClip = {"crash", 1};
    // Two usable models and three empty entries, so index 2 is inside the list but has nothing to
    // ride.
    m.atvModel = {ObjectTemplate{"Bike"}, ObjectTemplate{"OtherBike"}, {}, {}, {}};
    m.leveLNoTime = std::move(limits);
    world.endBatch();
    return m;
  }
  static std::string label(const Ref<Text>& t) { return t->text; }
  // Counts the roots that have this name or contain a child with it, which also finds parts inside
  // a course. A root counts once even if both are true.
  int named(std::string_view name) const {
    int n = 0;
    for (GameObject* root : engine->world().roots())
      if (root->name() == name || root->transform().find(name)) ++n;
    return n;
  }
  int errors() const { return events("error", "MenuManager"); }
};

// The clock runs from the screen's first frame, countdown included: 90 − 30 leaves 60, split into
// 1 minute and 0 seconds.
TEST_F(CourseScreen, NinetySecondsAfterThirtyReadsOneMinute) {
  MenuManager& m = screen();
  frames(1);
  seconds(30);
  EXPECT_EQ(label(m._TimeLabel), "Time 01:00");
  EXPECT_EQ(m.min, 1);
  EXPECT_EQ(m.sec, 0);
}

// Course and bike appear about one second in, and then a step follows each second: "3" near 1 s,
// "2" near 2 s, "1" with the labels near 3 s, "GO" with the controls near 4 s. Tests that need a
// running course therefore wait 4.5 s.
TEST_F(CourseScreen, TheBuildLaysTheCourseAndTheBikeAtItsStartAndCountsDown) {
  MenuManager& m = screen();
  frames(1);
  EXPECT_TRUE(m._LoadScreen->activeSelf());
  EXPECT_FLOAT_EQ(m._Overlay->fadedAlpha(), 1);
  seconds(1.1f);
  // The lines below dereference the bike, so a failed build has to stop the test here.
  ASSERT_TRUE(m.player);
  EXPECT_EQ(m.player->name(), "Bike(Clone)");
  const Vec3 at = m.player->transform().position();
  EXPECT_EQ(at, Vec3(3, 4, -5));
  ASSERT_TRUE(m._FinishTransform);
  EXPECT_EQ(m._FinishTransform->gameObject().name(), "Line");
  EXPECT_EQ(label(m._LevelLabel), "Level 1");
  EXPECT_EQ(label(m._LoadingLabel), "3");
  EXPECT_FALSE(m._GameScreen1->activeSelf());
  seconds(1);
  EXPECT_EQ(label(m._LoadingLabel), "2");
  seconds(1);
  EXPECT_EQ(label(m._LoadingLabel), "1");
  EXPECT_TRUE(m._GameScreen1->activeSelf());
  EXPECT_FALSE(m._GameScreen2->activeSelf());
  seconds(1);
  EXPECT_EQ(label(m._LoadingLabel), "GO");
  EXPECT_TRUE(m._GameScreen2->activeSelf());
  EXPECT_FALSE(m._LoadScreen->activeSelf());
  EXPECT_FALSE(m._Overlay->gameObject().activeSelf());
  EXPECT_EQ(errors(), 0);
}

// The fade starts with the build at about 1 s. At 2.6 s roughly half is left, and at 3.9 s it is
// nearly done, just before "GO" switches the overlay off.
TEST_F(CourseScreen, TheOverlayFadesOverThreeSecondsOnceTheCourseIsLaid) {
  MenuManager& m = screen();
  frames(1);
  seconds(1.1f);
  EXPECT_NEAR(m._Overlay->fadedAlpha(), 1, 0.05);
  seconds(1.5f);
  EXPECT_NEAR(m._Overlay->fadedAlpha(), 0.5, 0.05);
  seconds(1.3f);
  EXPECT_NEAR(m._Overlay->fadedAlpha(), MenuManager::kOverlayClear, 0.05);
}

struct FadeCase {
  bool fadeIn;
  float from, to;
  float afterQuarterSecond;
};

// The music moves by the frame time each frame until it reaches its end.
TEST_F(CourseScreen, TheMusicFadesByTheFrameTime) {
  // Volume moves one unit a second: after 0.25 s, both 0.5 falling and 0 rising are at 0.25. The
  // end comes at 0.5 s; the further second shows the volume stays exactly on its end value.
  for (const FadeCase& c : {FadeCase{false, 0.5f, 0, 0.25f}, FadeCase{true, 0, 0.5f, 0.25f}}) {
    SCOPED_TRACE(c.fadeIn ? "in" : "out");
    MenuManager& m = screen();
    m._MusicAudioSource = &engine->world().create("Music").addComponent<AudioSource>();
    m._MusicAudioSource->setVolume(c.from);
    m.setEnabled(false);  // no course build, only the fade
    // The fade is driven as a routine and goes on although the component is disabled.
    m.startRoutine(m.FadeMusic(c.fadeIn));
    seconds(0.25f);
    EXPECT_NEAR(m._MusicAudioSource->volume(), c.afterQuarterSecond, 0.05);
    seconds(1);
    EXPECT_FLOAT_EQ(m._MusicAudioSource->volume(), c.to);
    // Each case builds a fresh screen, so the old objects are removed before the next round.
    engine->world().clear();
  }
}

// LoadLevel comes 1.5 s into the replay, while that build is still counting down. One StartPoint
// and one bike left mean that the unfinished build was replaced too.
TEST_F(CourseScreen, PlayingAgainReplacesTheCourseAndTheBike) {
  MenuManager& m = screen();
  frames(1);
  seconds(4.5f);
  m.PlayAgain();
  seconds(1.5f);
  m.LoadLevel(1);
  seconds(1.5f);
  EXPECT_EQ(named("StartPoint"), 1);
  EXPECT_EQ(named("Bike(Clone)"), 1);
  // The finish must belong to the course now standing, not to one that was removed.
  EXPECT_TRUE(m._FinishTransform->isChildOf(m.course->transform()));
}

struct BrokenBuild {
  const char* what;
  int course;
};

// The screen has begun LEVEL1 by itself; the broken course is requested one frame later, before a
// bike is placed. Five seconds cover a full countdown, so they would reveal a repeated error or
// controls shown without a bike.
TEST_F(CourseScreen, AMissingCourseOrStartPointStopsTheBuildWithOneError) {
  for (const BrokenBuild& c : {BrokenBuild{"no LEVEL7 template", 7}, BrokenBuild{"LEVEL2 has no StartPoint", 2}}) {
    SCOPED_TRACE(c.what);
    engine->events().clear();
    MenuManager& m = screen();
    frames(1);
    m.LoadLevel(c.course);
    seconds(5);
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(m.player);
    EXPECT_FALSE(m._GameScreen2->activeSelf());
    engine->world().clear();
  }
}

struct TruckCase {
  int stored;
  const char* model;
  int errors;
};

TEST_F(CourseScreen, AStoredModelOutsideTheListOrOnAnEmptyEntryRidesModelZero) {
  // Entry 2 is empty, 5 is past the end and −1 is before the start; each falls back to model 0 and
  // logs one error. Indices 0 and 1 are usable and log none.
  const TruckCase cases[] = {{0, "Bike", 0}, {1, "OtherBike", 0}, {2, "Bike", 1}, {5, "Bike", 1}, {-1, "Bike", 1}};
  for (const TruckCase& c : cases) {
    SCOPED_TRACE(c.stored);
    engine->events().clear();
    store().setInt("TruckID", c.stored);
    store().setInt("TruckId", 1);  // the legacy manager's prefix is another key
    MenuManager& m = screen();
    frames(1);
    EXPECT_EQ(m._MotorCycleTemplate.name, c.model);
    EXPECT_EQ(errors(), c.errors);
    engine->world().clear();
  }
}

// Index 2 lies past the two limits, so the clock never starts and its label stays empty. A hundred
// seconds outlast both 90 and 60, so a limit taken by mistake would show as a crash.
TEST_F(CourseScreen, ACourseIndexOutsideTheLimitsIsUntimed) {
  LevelSelectionScript::levelIndexNo = 2;
  store().setInt("TruckID", 0);
  MenuManager& m = screen({90, 60});
  frames(1);
  // There is no LEVEL3 template for index 2, so a course that exists is loaded instead.
  m.LoadLevel(1);
  seconds(100);
  EXPECT_FALSE(m._Crashed);
  EXPECT_EQ(label(m._TimeLabel), "");
}

// With a limit of 5, the label reads 1 at about 4.9 s and the run ends by 5.1 s. The two seconds
// after that show that the ended run is not crashed again: one sound, and a clock held at zero.
TEST_F(CourseScreen, TimeOutCrashesOnceAndPlayAgainRestartsTheClock) {
  MenuManager& m = screen({5});
  frames(1);
  seconds(4.9f);
  EXPECT_FALSE(m._Crashed);
  EXPECT_EQ(label(m._TimeLabel), "Time 00:01");
  seconds(0.2f);
  EXPECT_TRUE(m._Crashed);
  EXPECT_TRUE(m._CrashedScreen->activeSelf());
  EXPECT_FALSE(m._GameScreen2->activeSelf());
  EXPECT_FLOAT_EQ(engine->time().timeScale(), MenuManager::kCrashTimeScale);
  seconds(2);
  EXPECT_EQ(events("sound", "crash"), 1);
  EXPECT_EQ(label(m._TimeLabel), "Time 00:00");

  m._CrashedScreen->setActive(false);
  m.PlayAgain();
  frames(2);
  // PlayAgain refills the clock with the full limit and brings time back to normal speed;
  // otherwise the new run would start with no time left.
  EXPECT_EQ(m.temp_time, 5);
  seconds(1.5f);
  EXPECT_FALSE(m._Crashed);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
  EXPECT_GE(m.temp_time, 3);
  EXPECT_EQ(events("sound", "crash"), 1);
}

// The first end of a run wins: once crashed, reaching the finish changes neither screen.
TEST_F(CourseScreen, AFinishAfterTheRunEndedShowsNoWin) {
  MenuManager& m = screen();
  frames(1);
  seconds(4.5f);
  m.Crashed();
  m.Finished();
  EXPECT_FALSE(m._WinScreen->activeSelf());
  EXPECT_TRUE(m._CrashedScreen->activeSelf());
}

// A crash during a pause leaves no mark, so the run can still be won afterwards. The win then
// holds the clock: its label is the same three seconds later.
TEST_F(CourseScreen, ACrashWhilePausedIsIgnoredAndTheWinFreezesTheClock) {
  MenuManager& m = screen();
  frames(1);
  seconds(4.5f);
  m.PausePressed();
  EXPECT_FALSE(m._GameScreen1->activeSelf());
  m.Crashed();
  EXPECT_FALSE(m._Crashed);
  // The pause screen is hidden by hand, so the finish below is not reported during a pause.
  m._PausedScreen->setActive(false);
  m.Finished();
  EXPECT_TRUE(m._WinScreen->activeSelf());
  const std::string frozen = label(m._TimeLabel);
  seconds(3);
  EXPECT_EQ(label(m._TimeLabel), frozen);
}

TEST_F(CourseScreen, RestartAndNextPlayAtTimeScaleOne) {
  // Both ways out are run through a member pointer. Time is stopped beforehand, so a scale of 1
  // afterwards can come from the call alone.
  for (void (MenuManager::*leave)() : {&MenuManager::Restart, &MenuManager::LoadNextLevelButtonPress}) {
    MenuManager& m = screen();
    frames(1);
    engine->time().setTimeScale(0);
    (m.*leave)();
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
    engine->world().clear();
  }
}

// The button acts on the engine's listener volume, so it silences everything heard, not a single
// source.
TEST_F(CourseScreen, SoundPressedTwiceTurnsItOffThenOn) {
  MenuManager& m = screen();
  m.SoundButton();
  EXPECT_EQ(label(m._SoundLabel), "Sound: Off");
  EXPECT_FLOAT_EQ(engine->system<AudioSystem>().listenerVolume(), 0);
  m.SoundButton();
  EXPECT_EQ(label(m._SoundLabel), "Sound: On");
  EXPECT_FLOAT_EQ(engine->system<AudioSystem>().listenerVolume(), 1);
}

// One control call, the bike flag it changes and the value the flag must have afterwards.
struct ControlCase {
  void (MenuManager::*op)();
  bool Motorcycle_Controller::*flag;
  bool value;
  bool sideFlag;  // leftORright after the call
};

// Each start is followed by its stop, so a flag is seen going up and coming down. `leftORright` is
// up while a side is held and down again on release; gas and brake do not raise it.
TEST_F(CourseScreen, TheControlsSetTheBikesFlagsAndNothingWithoutABike) {
  MenuManager& m = screen();
  const ControlCase cases[] = {
      {&MenuManager::AccelerateStart, &Motorcycle_Controller::accelerate, true, false},
      {&MenuManager::AccelerateStop, &Motorcycle_Controller::accelerate, false, false},
      {&MenuManager::BrakeStart, &Motorcycle_Controller::brake, true, false},
      {&MenuManager::BrakeStop, &Motorcycle_Controller::brake, false, false},
      {&MenuManager::LeftStart, &Motorcycle_Controller::left, true, true},
      {&MenuManager::LeftStop, &Motorcycle_Controller::left, false, false},
      {&MenuManager::RightStart, &Motorcycle_Controller::right, true, true},
      {&MenuManager::RightStop, &Motorcycle_Controller::right, false, false},
  };
  for (const ControlCase& c : cases) (m.*c.op)();  // no bike: nothing happens
  // Made after the screen and not handed to it, so the controls have to find the bike by
  // themselves.
  Motorcycle_Controller& bike = engine->world().create("Bike").addComponent<Motorcycle_Controller>();
  for (const ControlCase& c : cases) {
    (m.*c.op)();
    EXPECT_EQ(bike.*c.flag, c.value);
    EXPECT_EQ(bike.leftORright, c.sideFlag);
  }
}

// After 4.5 s the bike exists and the controls show, so W drives, and one frame after its release
// the bike stops accelerating. Pausing hides the controls, and from then on a held Up key no
// longer reaches the bike.
TEST_F(CourseScreen, AHeldKeyDrivesWhileTheControlsShowAndItsReleaseStops) {
  MenuManager& m = screen();
  frames(1);
  seconds(4.5f);
  ASSERT_TRUE(Motorcycle_Controller::Instance);
  Motorcycle_Controller& bike = *Motorcycle_Controller::Instance;
  Input& input = engine->system<Input>();
  input.queueKey(Key::W, true);
  frames(3);
  EXPECT_TRUE(bike.accelerate);
  input.queueKey(Key::W, false);
  frames(1);
  EXPECT_FALSE(bike.accelerate);
  m.PausePressed();
  input.queueKey(Key::Up, true);
  frames(3);
  EXPECT_FALSE(bike.accelerate);  // the controls are hidden
}

}  // namespace
}  // namespace hover::game::test
