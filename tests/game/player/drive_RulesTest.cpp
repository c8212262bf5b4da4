// The drive's arithmetic: the `accel` step per physics step and its limits,
// the anchor's cut, the easing of motors and fans and the engine pitch; then
// the same rules through the component in a scene.
#include "drive_Scene.hpp"

#include "engine/physics/Contacts.hpp"
#include "engine/reflect/Describe.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/setpieces/GateOpen.hpp"
#include "CaseNames.hpp"

namespace hover::game::test {
namespace {

// The horn gate of a mission set piece, reached by its registered name.
struct AccelCase {
  float accel, v, expected;
};

// Top force 100, step 0.5, reverse limit 30.
class AccelStep : public ::testing::TestWithParam<AccelCase> {};

TEST_P(AccelStep, FollowsTheThrottle) {
  const AccelCase& c = GetParam();
  EXPECT_FLOAT_EQ(BoatController::nextAccel(c.accel, c.v, 0.5f, 30, 100), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccelStep,
    ::testing::Values(AccelCase{0, 1, 0.5f},           // any open throttle adds a step
                      AccelCase{5, 0.3f, 5.5f},        //
                      AccelCase{99.8f, 1, 100.3f},     // while below the top, even past it
                      AccelCase{100, 1, 100},          // not at the top
                      AccelCase{10, 0, 9.5f},          // at rest a positive drive loses a step
                      AccelCase{0.3f, 0, 0.3f},        // ... and gets it back when that dips below 0
                      AccelCase{-1, 0, -0.5f},         // a negative one gains a step
                      AccelCase{0, 0, 0},              //
                      AccelCase{0, -1, -1},            // reverse takes two steps
                      AccelCase{5, -0.2f, 4},          // also from a forward drive
                      AccelCase{-29.5f, -1, -30.5f},   // while above the limit, even past it
                      AccelCase{-30, -1, -30},         // not at it
                      AccelCase{-31, -1, -31}),
    [](const auto& info) { return hover::test::caseName("accel", info.param.accel, "v", info.param.v); });

struct AnchorCase {
  float accel, smoothDt, expected;
};

class AnchorCut : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorCut, TakesWholeFrameTimesUntilBelowZero) {
  const AnchorCase& c = GetParam();
  EXPECT_NEAR(BoatController::anchoredAccel(c.accel, c.smoothDt), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorCut,
                         ::testing::Values(AnchorCase{0.25f, 0.1f, -0.05f},  // 0.25 − 3 × 0.1
                                           AnchorCase{0.2f, 0.1f, -0.1f},    // reaching 0 is not enough
                                           AnchorCase{0, 0.1f, -0.1f},       //
                                           AnchorCase{-3, 0.1f, -3},         // already below: kept
                                           AnchorCase{0.25f, 0, 0},          // no frame time: 0
                                           AnchorCase{0.25f, -0.1f, 0}),
                         [](const auto& info) { return hover::test::caseName("accel", info.param.accel, "dt", info.param.smoothDt); });

TEST(AnchorCut, ALargeDriveAndATinyFrameStillEndJustBelowZero) {
  const float out = BoatController::anchoredAccel(8000, 1e-5f);
  EXPECT_LT(out, 0);
  EXPECT_GE(out, -1e-5f);
}

struct EaseCase {
  float degrees, target, dt, expected;
};

class PartEasing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(PartEasing, EasesFromTheSignedAngle) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(BoatController::easedAngle(c.degrees, c.target, c.dt), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartEasing,
                         ::testing::Values(EaseCase{350, 0, 0.02f, -8},     // −10 read, a fifth of the way
                                           EaseCase{10, -70, 0.02f, -6},    //
                                           EaseCase{0, -360, 0.02f, -72},   // past −180: it keeps turning
                                           EaseCase{90, 0, 0.2f, 0},        // at most all the way
                                           EaseCase{180, 0, 0.02f, 144}),  // 180 itself is not turned round
                         [](const auto& info) {
                           return hover::test::caseName("from", info.param.degrees, "to", info.param.target, "dt", info.param.dt);
                         });

TEST(EnginePitch, FollowsTheThrottleWithinItsRange) {
  EXPECT_FLOAT_EQ(BoatController::enginePitch(1, 0.4f, 1.2f), 1.2f);
  EXPECT_FLOAT_EQ(BoatController::enginePitch(0.5f, 0.4f, 1.2f), 0.6f);
  EXPECT_FLOAT_EQ(BoatController::enginePitch(-1, 0.4f, 1.2f), 0.84f);  // reverse sounds lower
  EXPECT_FLOAT_EQ(BoatController::enginePitch(0.2f, 0.4f, 1.2f), 0.4f);
  EXPECT_FLOAT_EQ(BoatController::enginePitch(0, 0.4f, 1.2f), 0.4f);
}

// --- through the component -----------------------------------------------------------

class Drive : public DriveScene {
 protected:
  void mission(const std::string& scene = "Level2") {
    load(scene);
    sounds();
    ocean();
    missionCanvas();
    hovercraft();
    frame();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

TEST_F(Drive, StartSetsTheReverseLimitAndTheInstance) {
  mission();
  EXPECT_EQ(BoatController::instance.get(), boat);
  EXPECT_EQ(boat->m_rigidbody.get(), body);
  EXPECT_FLOAT_EQ(boat->accelBreak, 0.3f * boat->m_FinalSpeed);
}

TEST_F(Drive, FullReverseStopsAtTheReverseLimit) {
  mission();
  boat->setInputs(-1, 0);
  hover->MainCanvas->setActive(false);  // the inputs hold what was set
  steps(200);
  const float limit = -BoatController::kReverseShare * boat->m_FinalSpeed;
  const float twoSteps = 2 * boat->m_FinalSpeed * boat->m_InertiaFactor;
  EXPECT_LE(boat->accel, limit);
  EXPECT_GT(boat->accel, limit - twoSteps);
  const float held = boat->accel;
  steps(20);
  EXPECT_FLOAT_EQ(boat->accel, held);
  EXPECT_LT(body->velocity().z, -1.0f) << "it backs away";
}

TEST_F(Drive, AtRestTheDriveSettlesBetweenZeroAndOneStep) {
  mission();
  boat->accel = 50;
  steps(200);
  const float step = boat->m_FinalSpeed * boat->m_InertiaFactor;
  EXPECT_GE(boat->accel, 0);
  EXPECT_LT(boat->accel, step);
}

TEST_F(Drive, InputIsReadOnlyWhileTheMissionCanvasIsShown) {
  mission();
  throttle->setValue(1);
  wheel->wheelBeingHeld = true;
  wheel->wheelAngle = -100;
  frame();
  EXPECT_FLOAT_EQ(boat->m_verticalInput, 1);
  EXPECT_FLOAT_EQ(boat->m_horizontalInput, -0.5f);
  mainCanvas->setActive(false);
  throttle->setValue(0.5f);
  wheel->right = true;
  frame();
  EXPECT_FLOAT_EQ(boat->m_verticalInput, 1) << "kept while hidden";
  EXPECT_FLOAT_EQ(boat->m_horizontalInput, -0.5f);
}

TEST_F(Drive, AnAnchorWithAQuarterUnitOfDriveAndATenthOfASecondFrame) {
  mission();
  seconds(10, 0.1f);  // frames of 0.1 s: the smoothed frame time becomes 0.1
  ASSERT_FLOAT_EQ(engine->time().smoothDeltaTime(), 0.1f);
  throttle->setValue(1);
  ASSERT_FLOAT_EQ(axis("Vertical"), 1);
  for (GameObject* flow : flows) flow->setActive(true);
  engine->time().setTimeScale(0.5f);
  boat->accel = 0.25f;
  boat->Anchor_Click();
  EXPECT_NEAR(boat->accel, -0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(throttle->value(), 0.5f);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
  EXPECT_FLOAT_EQ(ownAudio->pitch(), BoatController::kIdlePitch);
  for (GameObject* flow : flows) EXPECT_FALSE(flow->activeSelf());
  EXPECT_TRUE(boat->AnchorClickBool);
}

TEST_F(Drive, InLevel1TheAnchorGoesBehindItsSiblingsAndTheFadeGoes) {
  mission("Level1");
  anchor->transform().setAsLastSibling();
  wheel->TutFade->setActive(true);
  boat->Anchor_Click();
  EXPECT_EQ(anchor->transform().siblingIndex(), 0);
  EXPECT_FALSE(wheel->TutFade->activeSelf());
}

TEST_F(Drive, OpenThrottleShowsTheSpraysAndRaisesTheEngineSound) {
  mission();
  ownAudio->setEnabled(false);
  ownAudio->setPitch(0.5f);
  engineSound->setPitch(0.4f);
  throttle->setValue(1);
  steps(50);
  for (GameObject* flow : flows) EXPECT_TRUE(flow->activeSelf());
  EXPECT_TRUE(ownAudio->enabled());
  EXPECT_NEAR(ownAudio->pitch(), 0.5f + 0.01f * 0.02f * 49, 1e-5f);  // the first step still read the rest
  EXPECT_GT(engineSound->pitch(), 0.4f);
  EXPECT_LT(engineSound->pitch(), 1.2f);
  // Slowly: 0.5 × frame time of the gap per step.
  EXPECT_NEAR(engineSound->pitch(), 1.2f - 0.8f * std::pow(1 - 0.01f, 49.0f), 1e-3f);
  throttle->setValue(0.5f);
  steps(2);
  for (GameObject* flow : flows) EXPECT_FALSE(flow->activeSelf());
  EXPECT_FLOAT_EQ(ownAudio->pitch(), BoatController::kIdlePitch);
}

TEST_F(Drive, MotorsFollowTheSteeringAndFansTheThrottle) {
  mission();
  throttle->setValue(1);
  wheel->right = true;
  steps(60);
  EXPECT_NEAR(motor->transform().localEulerAngles().y, 360 - BoatController::kMotorLock, 0.5f);
  // Eased toward −360, the fans never arrive: they keep turning.
  const float before = fans[0]->transform().localEulerAngles().z;
  frame();
  EXPECT_GT(std::fabs(deltaAngle(before, fans[0]->transform().localEulerAngles().z)), 10.0f);
}

TEST_F(Drive, InTheGarageTheFansSpinAndNoInputIsRead) {
  mission("Upgrade");
  throttle->setValue(1);
  frame();
  EXPECT_FLOAT_EQ(boat->m_verticalInput, 0);
  float turned = 0;
  for (int i = 0; i < 50; ++i) {
    const float before = fans[1]->transform().localEulerAngles().z;
    frame();
    turned += std::fabs(deltaAngle(before, fans[1]->transform().localEulerAngles().z));
  }
  EXPECT_GT(turned, 360.0f);
}

TEST_F(Drive, AnyCollisionCutsTheDrive) {
  mission();
  boat->accel = 120;
  GameObject& rock = object("Rock");
  auto& rockBox = rock.addComponent<BoxCollider>();
  physics::sendCollisionEnter(*craft->getComponent<BoxCollider>(), rockBox);
  EXPECT_FLOAT_EQ(boat->accel, 0);
}

// "Level1": each physics step with the throttle past half schedules the
// steering tutorial until it has run; only its first run sounds.
TEST_F(Drive, Level1OpensTheSteeringTutorialThreeSecondsAfterTheThrottle) {
  engine->store().setInt("TUTORIAL_OVER", 0);
  mission("Level1");
  // The level manager only as the holder of the throttle and its hints.
  GameObject& managerHolder = object("Level_manager", nullptr, false);
  Level_manager::instance = Ref<Level_manager>(managerHolder.addComponent<Level_manager>());
  GameObject& hud = object("HUD");
  object("Backdrop", &hud);
  GameObject* throttleObj = &object("ThrottleObj", &hud);
  object("ThrottleBar", throttleObj);
  object("ThrottleHint", throttleObj);
  Level_manager::instance->ThrottleObj = throttleObj;
  throttle->setValue(0.8f);  // axis 0.6
  seconds(2.9f);
  EXPECT_FALSE(wheel->Group->activeSelf());
  EXPECT_EQ(events("sound", "Notification"), 0);
  seconds(0.2f);
  EXPECT_TRUE(boat->onceOnly);
  EXPECT_TRUE(wheel->Group->activeSelf());
  EXPECT_TRUE(wheel->Switch_control_BTN->activeSelf());
  EXPECT_EQ(wheel->Group->transform().siblingIndex(), mainCanvas->transform().childCount() - 1);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.8f);
  EXPECT_EQ(throttleObj->transform().siblingIndex(), 0) << "the throttle drawn first";
  EXPECT_FALSE(throttleObj->transform().child(1)->gameObject().activeSelf()) << "its hint hidden";
  EXPECT_TRUE(throttleObj->transform().child(0)->gameObject().activeSelf());
  seconds(5);
  EXPECT_EQ(events("sound", "Notification"), 1);
  EXPECT_FALSE(boat->isInvoking("Tutorial_2"));
}

TEST_F(Drive, TheTutorialIsSilentOnceTheTutorialIsOver) {
  engine->store().setInt("TUTORIAL_OVER", 1);
  mission("Level1");
  throttle->setValue(1);
  seconds(3.5f);
  EXPECT_TRUE(boat->onceOnly);
  EXPECT_TRUE(wheel->Group->activeSelf());
  EXPECT_EQ(events("sound", "Notification"), 0);
}

TEST_F(Drive, OutsideLevel1TheThrottleOpensNoTutorial) {
  mission("Level2");
  throttle->setValue(1);
  seconds(3.5f);
  EXPECT_FALSE(boat->onceOnly);
  EXPECT_FALSE(boat->isInvoking("Tutorial_2"));
  EXPECT_FALSE(wheel->Group->activeSelf());
}

TEST_F(Drive, TheHornOpensTheGate) {
  mission();
  boat->HornBtn();  // no gate in this scene: nothing happens
  GameObject& gateObject = object("Gate");
  auto& gate = gateObject.addComponent<GateOpen>();
  gate.Gate = Ref<GameObject>(&gateObject);
  frame();
  boat->HornBtn();
  EXPECT_TRUE(gate.Horn_Blow);
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Drive, WithoutItsOwnSoundOrBodyTheDriveStillRuns) {
  load("Level2");
  missionCanvas();
  mainCanvas->setActive(false);  // the inputs hold what is set
  GameObject& bare = object("Bare");
  auto& lone = bare.addComponent<BoatController>();
  frame();
  lone.setInputs(1, 1);
  steps(3);
  lone.setInputs(0, 0);
  steps(3);
  lone.Anchor_Click();
  EXPECT_EQ(events("error"), 0);
  EXPECT_LT(lone.accel, 0.0f);
}

}  // namespace
}  // namespace hover::game::test
