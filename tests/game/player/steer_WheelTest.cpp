// The steering wheel: its angle from pointer moves (the 20-pixel dead zone,
// the clamp, the return when released), the arrow buttons at full lock, the
// switch between wheel and arrows, real touches on the wheel's image, and the
// "Level1" star hint that the first steering starts.
#include "drive_Scene.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "CaseNames.hpp"

namespace hover::game::test {
namespace {

struct AngleCase {
  Vec2 offset;  // pointer from the centre
  float degrees;
};

class PointerAngle : public ::testing::TestWithParam<AngleCase> {};

// The angle has no sign: 50 pixels to the right and 50 to the left both read 90, so the result
// stays within 0 to 180. A pointer exactly on the centre reads 0.
TEST_P(PointerAngle, IsMeasuredFromTheScreensUpDirection) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(SteeringWheel::pointerAngle(Vec2(500, 300), Vec2(500, 300) + c.offset), c.degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerAngle,
                         ::testing::Values(AngleCase{{0, 50}, 0}, AngleCase{{50, 50}, 45}, AngleCase{{50, 0}, 90},
                                           AngleCase{{0, -50}, 180}, AngleCase{{-50, 0}, 90},  // either side
                                           AngleCase{{-50, 50}, 45}, AngleCase{{0, 0}, 0}),
                         [](const auto& info) { return hover::test::caseName("x", info.param.offset.x, "y", info.param.offset.y); });

// The pointer at `degrees` clockwise from the top of a wheel centred at
// (500, 300), `radius` from its centre.
Vec2 at(float degrees, float radius = 100) {
  // Sine goes to x and cosine to y because the angle starts at the top and grows clockwise: at(90)
  // is (600, 300) and at(-90) is (400, 300).
  const float r = degrees * kDeg2Rad;
  return {500 + radius * std::sin(r), 300 + radius * std::cos(r)};
}

// A wheel centred at (500, 300) with the default ±200 degrees.
class Wheel : public DriveScene {
 protected:
  // The centre is set by hand, without a canvas, and has to match the one in at(), or the expected
  // angles no longer hold.
  Wheel() {
    wheelObject = &object("Wheel");
    w = &wheelObject->addComponent<SteeringWheel>();
    w->centerPoint_x = 500;
    w->centerPoint_y = 300;
  }
  GameObject* wheelObject = nullptr;
  SteeringWheel* w = nullptr;
};

// In a case, angle is signed and adds up over the whole path, while prevAngle is the unsigned
// pointer angle left by the last drag. That is why a left quarter turn ends with -90 and 90.
struct DragCase {
  const char* name;
  std::vector<Vec2> path;  // press at the first point, then drags
  float angle;             // the wheel's angle after the last drag
  float prevAngle;
};

class WheelDrag : public Wheel, public ::testing::WithParamInterface<DragCase> {};

// Each drag takes the change of the unsigned pointer angle since the last one and adds it on the
// right side of the wheel or subtracts it on the left. BackAgain goes 0 to 90 for +90, then 90 to
// 30 for -60, and ends at 30.
TEST_P(WheelDrag, TurnsByThePointersChangeOfAngle) {
  const DragCase& c = GetParam();
  w->press(c.path.front());
  EXPECT_TRUE(w->wheelBeingHeld);
  for (std::size_t i = 1; i < c.path.size(); ++i) w->drag(c.path[i]);
  EXPECT_NEAR(w->wheelAngle, c.angle, 1e-3f);
  EXPECT_NEAR(w->wheelPrevAngle, c.prevAngle, 1e-3f);
  // GetAngle is the share of the maximum angle, so 90 of 200 degrees reads 0.45.
  EXPECT_NEAR(w->GetAngle(), c.angle / 200, 1e-5f);
}

// Around the bottom, the wheel stands at 170 when the pointer crosses to the left at an unsigned
// 150. The change of -20 is subtracted, which makes 190; the next change, 150 to 60, would make
// 280 and is clamped to 200. In the dead zone case the reference moves to 180 unseen, so the last
// drag at 180 changes nothing and the wheel stays at 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelDrag,
    ::testing::Values(
        DragCase{"RightQuarterTurn", {at(0), at(45), at(90)}, 90, 90},
        DragCase{"LeftQuarterTurn", {at(0), at(-45), at(-90)}, -90, 90},
        DragCase{"BackAgain", {at(0), at(90), at(30)}, 30, 30},
        DragCase{"RightDownToTheBottom", {at(0), at(90), at(179)}, 179, 179},
        // Right side to left across the bottom: the angle from up falls again, so
        // it keeps turning right, and stops at the largest angle.
        DragCase{"OnAroundTheBottomHoldsAtTheLimit", {at(0), at(90), at(170), at(-150), at(-60)}, 200, 60},
        // Within 20 pixels of the centre the wheel keeps still but the reference moves.
        DragCase{"ThroughTheDeadZone", {at(0), at(90), at(180, 15), at(180)}, 90, 180},
        DragCase{"JustOutsideTheDeadZone", {at(0), at(90, 21)}, 90, 90},
        DragCase{"JustInsideTheDeadZone", {at(0), at(90, 19.9f)}, 0, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wheel, ReleasedItReturnsToTheMiddleAtItsReleaseSpeed) {
  w->press(at(0));
  w->drag(at(90));
  w->release(at(90));
  EXPECT_FALSE(w->wheelBeingHeld);
  frame();
  // The wheel unwinds at 200 degrees per second, 4 in a frame of 0.02 s, so 90 becomes 86. The
  // whole return takes 0.45 s, inside the half second below.
  EXPECT_NEAR(w->wheelAngle, 90 - 200 * 0.02f, 1e-3f);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(w->wheelAngle, 0) << "the last step does not overshoot";
  // A step of 4 would carry -3 past the middle, so the result stops at 0; from -30 the full step
  // fits and gives -26.
  EXPECT_FLOAT_EQ(SteeringWheel::returnedAngle(-3, 200, 0.02f), 0);
  EXPECT_FLOAT_EQ(SteeringWheel::returnedAngle(-30, 200, 0.02f), -26);
}

TEST_F(Wheel, HeldItStaysWhereTheFingerPutIt) {
  w->press(at(0));
  w->drag(at(60));
  // One second is more than the 0.3 s a released wheel needs to unwind 60 degrees, so a return
  // running during the hold would show.
  seconds(1);
  EXPECT_NEAR(w->wheelAngle, 60, 1e-3f);
}

TEST_F(Wheel, AHeldArrowSteersAtFullLockEveryFrame) {
  w->TurnRightBtn();
  frame();
  EXPECT_FLOAT_EQ(w->GetAngle(), 1);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(w->GetAngle(), 1) << "the return does not win against a held arrow";
  w->pointerUpRL();
  w->TurnLeftBtn();
  frame();
  EXPECT_FLOAT_EQ(w->GetAngle(), -1);
  w->pointerUpRL();
  EXPECT_FALSE(w->left);
  EXPECT_FALSE(w->right);
  // From full lock the return needs 200 / 200 = 1 s; the extra tenth leaves room for the last
  // frames.
  seconds(1.1f);
  EXPECT_FLOAT_EQ(w->GetAngle(), 0);
}

// The arrows set a fixed angle of 200 whatever the maximum is, so with a maximum of 100 GetAngle
// gives 2. A caller can't count on the range -1 to 1 here.
TEST_F(Wheel, ASmallerMaximumStillTakesTheArrowsFixedAngle) {
  w->maximumSteeringAngle = 100;
  w->TurnRightBtn();
  frame();
  EXPECT_FLOAT_EQ(w->wheelAngle, SteeringWheel::kArrowLock);
  EXPECT_FLOAT_EQ(w->GetAngle(), 2);
}

// Count holds the last choice: 0 shows the wheel's image and hides the arrow group, 1 does the
// reverse. A value outside these two, such as 7, matches neither and leaves Count and both objects
// as they were.
TEST_F(Wheel, TheFirstSwitchPressChangesToTheWheel) {
  GameObject& image = object("WheelImage");
  auto& picture = image.addComponent<Image>();
  picture.setEnabled(false);
  w->SteeringWheelObj = &image;
  w->Group = &object("Arrows");
  w->Switch_Controls();
  EXPECT_EQ(w->Count, 0);
  EXPECT_TRUE(picture.enabled());
  EXPECT_FALSE(w->Group->activeSelf());
  w->Switch_Controls();
  EXPECT_EQ(w->Count, 1);
  EXPECT_FALSE(picture.enabled());
  EXPECT_TRUE(w->Group->activeSelf());
  w->Count = 7;
  w->Switch_Controls();
  EXPECT_EQ(w->Count, 7);
  EXPECT_TRUE(w->Group->activeSelf());
}

TEST_F(Wheel, AnArrowPressHidesTheFade) {
  w->TutFade = &object("Fade");
  w->TurnLeftBtn();
  EXPECT_FALSE(w->TutFade->activeSelf());
}

// --- on the mission canvas, with real touches -------------------------------------------

class WheelOnCanvas : public DriveScene {
 protected:
  // The scene and its objects are set up before the one frame at the end, so the wheel has run
  // once with the canvas in place when a test reads its centre or sends touches.
  void mission(const std::string& scene) {
    load(scene);
    sounds();
    missionCanvas();
    hovercraft();
    frame();
  }
};

TEST_F(WheelOnCanvas, FindsItsCentreAndTurnsUnderTheFinger) {
  mission("Level2");
  EXPECT_EQ(SteeringWheel::instance.get(), wheel);
  EXPECT_EQ(wheel->rectT->gameObject().name(), "SteeringWheel");
  EXPECT_NEAR(wheel->centerPoint_x, kWheelCentre.x, 1e-3f);
  EXPECT_NEAR(wheel->centerPoint_y, kWheelCentre.y, 1e-3f);
  touch(TouchPhase::Began, kWheelCentre + Vec2(0, 80));
  EXPECT_TRUE(wheel->wheelBeingHeld);
  // From the top to the left side the unsigned angle grows from 0 to 90, and being on the left
  // makes it -90.
  touch(TouchPhase::Moved, kWheelCentre + Vec2(-80, 0));
  EXPECT_FLOAT_EQ(wheel->wheelAngle, -90);
  // The drawn angle has the opposite sign, since a positive turn about z runs counter-clockwise
  // while a positive wheel angle means clockwise.
  EXPECT_NEAR(wheel->rectT->transform().localEulerAngles().z, 90, 1e-3f) << "drawn turned";
  touch(TouchPhase::Ended, kWheelCentre + Vec2(-80, 0));
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_FALSE(wheel->isInvoking("CollectStar")) << "only in Level1";
}

class StarHint : public WheelOnCanvas {
 protected:
  // To be called after mission(), since it hangs the texts on that mission's canvas and wheel. The
  // star text starts hidden at x = -1000, so a slide to -60 can be told from no movement at all.
  void hintObjects() {
    wheel->CollectStarText = &child(*mainCanvas, "CollectStarText", Vec2(300, 60), false);
    wheel->CollectStarText->transform().setLocalPosition(Vec3(-1000, 100, 0));
    wheel->MedalPanelText = &child(*mainCanvas, "MedalPanelText", Vec2(300, 60), false);
    wheel->easetype = Ease::Linear;
  }
  // Waits on the engine's game time instead of counting frames, because the hint changes the time
  // scale on the way. It moves in whole frames, so it can end slightly past t.
  void untilGameTime(double t) {
    while (engine->time().time() < t) frame();
  }
};

TEST_F(StarHint, TheFirstSteeringRunsTheHintChain) {
  engine->store().setInt("TUTORIAL_OVER", 0);
  mission("Level1");
  hintObjects();
  // The references are copied first because the chain later destroys both texts; a Ref to a
  // destroyed object then tests false.
  Ref<GameObject> star = wheel->CollectStarText, medalText = wheel->MedalPanelText;
  touch(TouchPhase::Began, kWheelCentre + Vec2(0, 80));
  touch(TouchPhase::Ended, kWheelCentre + Vec2(0, 80));
  // 1.9 s and 0.2 s more bracket the 2 s delay: still hidden just before it, shown just after.
  seconds(1.9f);
  EXPECT_FALSE(star->activeSelf());
  seconds(0.2f);  // CollectStar, 2 s after the release
  EXPECT_TRUE(star->activeSelf());
  EXPECT_TRUE(medalText->activeSelf());
  EXPECT_TRUE(wheel->onlyoncetut);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.7f);
  EXPECT_EQ(events("sound", "Whoosh"), 1);
  const double shown = engine->time().time();
  seconds(1);
  EXPECT_NEAR(star->transform().localPosition().x, -60, 1e-3f);
  EXPECT_NEAR(hover->Medal_Panel->transform().localScale().x, SteeringWheel::kMedalPanelScale, 1e-4f);
  EXPECT_NEAR(hover->pause_Btn->transform().localScale().x, SteeringWheel::kPauseButtonScale, 1e-4f);
  // A later release schedules nothing more.
  touch(TouchPhase::Began, kWheelCentre + Vec2(0, 80));
  // onlyoncetut is set by now, so this release leaves no CollectStar pending and the Whoosh count
  // stays at 1 to the end.
  touch(TouchPhase::Ended, kWheelCentre + Vec2(0, 80));
  EXPECT_FALSE(wheel->isInvoking("CollectStar"));
  untilGameTime(shown + 3.4);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.7f) << "slowed while the hint is read";
  untilGameTime(shown + 3.55);  // NewFeature
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
  untilGameTime(shown + 3.8);  // OFFALL
  EXPECT_FALSE(star);
  EXPECT_TRUE(medalText) << "the medal hint stays 2 s longer";
  EXPECT_FALSE(wheel->TutFade->activeSelf());
  untilGameTime(shown + 5.8);
  EXPECT_FALSE(medalText);
  EXPECT_EQ(events("sound", "Whoosh"), 1);
  EXPECT_EQ(events("error"), 0);
}

// The guard is set when the hint runs, not when it is scheduled. The arrow press and the wheel's
// release half a second later therefore each schedule a run, and the sound plays twice.
TEST_F(StarHint, EachSteeringBeforeTheHintRunsSchedulesOneMore) {
  engine->store().setInt("TUTORIAL_OVER", 0);
  mission("Level1");
  hintObjects();
  wheel->TurnRightBtn();
  wheel->pointerUpRL();
  seconds(0.5f);
  wheel->press(kWheelCentre + Vec2(0, 80));
  wheel->release(kWheelCentre + Vec2(0, 80));
  seconds(10);
  EXPECT_EQ(events("sound", "Whoosh"), 2);
  EXPECT_FALSE(wheel->CollectStarText);
  EXPECT_EQ(events("error"), 0) << "the second run finds the hint gone";
}

// The scheduled call still comes after 2 s and sets onlyoncetut, but with the tutorial over it
// shows no text, moves nothing and plays no sound.
TEST_F(StarHint, OnceTheTutorialIsOverTheHintStaysHiddenAndSilent) {
  engine->store().setInt("TUTORIAL_OVER", 1);
  mission("Level1");
  hintObjects();
  Ref<GameObject> star = wheel->CollectStarText;
  wheel->TurnLeftBtn();
  seconds(2.1f);
  EXPECT_FALSE(star->activeSelf());
  EXPECT_FALSE(wheel->MedalPanelText->activeSelf());
  EXPECT_EQ(events("sound", "Whoosh"), 0);
  EXPECT_NEAR(star->transform().localPosition().x, -1000, 1e-3f);
  EXPECT_TRUE(wheel->onlyoncetut);
}

// The arrow is not released before the frame, so the hiding is seen while it is held. The two
// hints are found by position, as children 0 and 1 of the switch button, so their order matters.
TEST_F(StarHint, AHeldArrowHidesTheSwitchHintsInLevel1) {
  mission("Level1");
  GameObject& button = *wheel->Switch_control_BTN;
  wheel->TurnRightBtn();
  frame();
  EXPECT_FALSE(button.transform().child(0)->gameObject().activeSelf());
  EXPECT_FALSE(button.transform().child(1)->gameObject().activeSelf());
}

}  // namespace
}  // namespace hover::game::test
