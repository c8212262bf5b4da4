// Ambient motion and light effects: the rotator's three modes, the swingers'
// phases, the waypoint platform's end of path, and the lamp's rhythm.
#include <algorithm>
#include <cmath>

#include "StagingFixture.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/effects/FlickeringLights.hpp"
#include "game/setpieces/Loopmove.hpp"
#include "game/setpieces/Rotators.hpp"
#include "game/setpieces/Swingers.hpp"

namespace hover::game::test {
namespace {

// Compares each part by itself, so a failure names the axis that is off.
void expectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

// --- MoverRotator ----------------------------------------------------------------------

struct RotationCase {
  const char* name;
  rotDirection direction;
  Vec3 unit;  // the direction the step turns about
};

class MoverRotatorDirection : public ::testing::TestWithParam<RotationCase> {};

TEST_P(MoverRotatorDirection, TurnsTenTimesItsSpeedAboutTheDirection) {
  // 0.5 s at rotateSpeed 2: 2 × 10 × 0.5 = 10 degrees.
  expectNear(MoverRotator::rotationStep(GetParam().direction, 2, 0.5f), GetParam().unit * 10.0f);
}

// Up and Y_Axis are separate values with the same axis, so both turn about (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(Directions, MoverRotatorDirection,
                         ::testing::Values(RotationCase{"BackWard", rotDirection::BackWard, Vec3(0, 0, -1)},
                                           RotationCase{"Forward", rotDirection::Forward, Vec3(0, 0, 1)},
                                           RotationCase{"Left", rotDirection::Left, Vec3(-1, 0, 0)},
                                           RotationCase{"Right", rotDirection::Right, Vec3(1, 0, 0)},
                                           RotationCase{"Up", rotDirection::Up, Vec3(0, 1, 0)},
                                           RotationCase{"Y_Axis", rotDirection::Y_Axis, Vec3(0, 1, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor follows (1 + cos(phase)) / 2: 1 at phase 0, 0.5 at a quarter, 0 at half a turn. 1
// stands for the end point, which is why the swing begins there.
TEST(MoverRotatorSwing, StartsAtTheEndPointAndSwingsToTheStartAndBack) {
  struct Case {
    float phase;  // startTime × moveSpeed
    float factor;
  };
  for (const Case c : {Case{0, 1}, Case{kPi / 2, 0.5f}, Case{kPi, 0}, Case{3 * kPi / 2, 0.5f}, Case{2 * kPi, 1}})
    EXPECT_NEAR(MoverRotator::swingFactor(c.phase, 1), c.factor, 1e-5f) << "phase " << c.phase;
}

class MoverRotatorModes : public StagingTest {};

TEST_F(MoverRotatorModes, SwingingTakesHalfASwingInPiOverTwiceTheSpeedSeconds) {
  GameObject& a = object("A", Vec3(0, 0, 0));
  GameObject& b = object("B", Vec3(10, 0, 0));
  // The lift starts away from both points, so the first frame shows that its position comes from
  // pos and endPos and not from where it stood.
  auto& mover = object("Lift", Vec3(5, 5, 5)).addComponent<MoverRotator>();
  mover.isMovable = true;
  mover.moveSpeed = 1;
  mover.pos = &a.transform();
  mover.endPos = &b.transform();
  frames(1);
  EXPECT_NEAR(mover.transform().position().x, 10, 0.01f);  // at endPos from the first frame
  // startTime runs at 2 × frame time: phase π (at pos) after π/2 seconds.
  seconds(kPi / 2);
  EXPECT_NEAR(mover.transform().position().x, 0, 0.05f);
}

// After one second the slider stands moveSpeed units from its start: 3 gives x = 3, while 25 is
// held at the end point, x = 10.
TEST_F(MoverRotatorModes, MovingTowardsStandsItsDistanceFromTheStartNeverBeyondTheEnd) {
  struct Case {
    float moveSpeed;
    float x;
  };
  GameObject& end = object("End", Vec3(10, 0, 0));
  for (const Case c : {Case{3, 3}, Case{10, 10}, Case{25, 10}}) {
    auto& mover = object("Slider").addComponent<MoverRotator>();
    mover.IsMoveTowards = true;
    mover.moveSpeed = c.moveSpeed;
    mover.endPos = &end.transform();
    seconds(1);
    EXPECT_NEAR(mover.transform().position().x, c.x, 1e-4f) << "moveSpeed " << c.moveSpeed;
  }
}

// --- swingers ----------------------------------------------------------------------------

struct SwingCase {
  std::string name;
  bool leftRight;  // LeftRightRotator (about forward) or forwoardBackRotate (about left)
};

class Swingers : public StagingTest, public ::testing::WithParamInterface<SwingCase> {
 protected:
  // Both kinds get the same numbers: 10 degrees per second for 2 s each way, so a swing reaches 20
  // degrees. case1 decides whether the direction ever changes.
  SwingRotator& swinger(int case1) {
    GameObject& go = object("Swing");
    SwingRotator* s = GetParam().leftRight ? static_cast<SwingRotator*>(&go.addComponent<LeftRightRotator>())
                                           : static_cast<SwingRotator*>(&go.addComponent<forwoardBackRotate>());
    s->speed = 10;
    s->Ltime = 2;
    s->Rtime = 2;
    s->left = true;
    s->case1 = case1;
    return *s;
  }
  // The signed angle turned about the swinger's first axis.
  float angle(const SwingRotator& s) const {
    const Vec3 e = s.transform().eulerAngles();
    // The second kind turns about left, which is -x, so its x angle is negated to make the first
    // swing positive for both.
    return wrapDegrees(GetParam().leftRight ? e.z : -e.x);
  }
};

TEST_P(Swingers, SwingOneWayForLtimeAndBackForRtime) {
  SwingRotator& s = swinger(1);
  seconds(2.1f);
  // The swing peaks at 10 × 2 = 20 degrees; at 2.1 s it has just turned round, so the tolerance
  // covers the first part of the way back.
  EXPECT_NEAR(angle(s), 20, 0.5f);
  EXPECT_TRUE(s.right);
  EXPECT_FALSE(s.left);
  // Back at the start every Ltime + Rtime, give or take the frame a turn is asked in.
  float now = 2.1f;
  for (const float period : {4.0f, 8.0f}) {
    // For period 4 this waits until 3.8 s, and the 25 frames of 0.02 s after it end at 4.3 s,
    // which is what now is set to below.
    seconds(period - 0.2f - now);
    // Starts at the largest angle possible, so the first frame replaces it. One frame turns 0.2
    // degrees, so a swing through the start is seen well within the 0.25 allowed.
    float nearest = 180;
    for (int f = 0; f < 25; ++f) {  // 0.2 s either side
      frames(1);
      nearest = std::min(nearest, std::abs(angle(s)));
    }
    now = period + 0.3f;
    EXPECT_LT(nearest, 0.25f) << "near " << period << " s";
  }
  EXPECT_TRUE(s.left);
}

// With case1 at 0 the 2 s limit is not applied: 4 s at 10 degrees per second give 40, and the
// flags stay as set.
TEST_P(Swingers, WithoutAPhaseKeepTurningOneWay) {
  SwingRotator& s = swinger(0);
  seconds(4);
  EXPECT_NEAR(angle(s), 40, 0.5f);
  EXPECT_TRUE(s.left);
  EXPECT_EQ(s.case1, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Swingers,
                         ::testing::Values(SwingCase{"LeftRightRotator", true}, SwingCase{"forwoardBackRotate", false}),
                         [](const auto& info) { return info.param.name; });

// --- Loopmove ----------------------------------------------------------------------------

class Platforms : public StagingTest {
 protected:
  // The platform and P0 share the origin, so the first real leg is the one to P1, 4 units away.
  Loopmove& platform(bool loop) {
    auto& p = object("Platform").addComponent<Loopmove>();
    p.waypoints = {&object("P0", Vec3(0, 0, 0)).transform(), &object("P1", Vec3(4, 0, 0)).transform()};
    p.loop = loop;
    return p;
  }
};

TEST_F(Platforms, AnOpenPathStopsAtItsLastPointAfterOneStepBack) {
  Loopmove& p = platform(false);
  // Out 3 units at 2 per second (1.5 s) reaches P1's radius; that frame steps back toward P0.
  float farthest = 0;
  // The limit of 200 frames, 4 s, makes a path that does not stop fail the check below instead of
  // hanging the test.
  for (int f = 0; f < 200 && p.enabled(); ++f) {
    frames(1);
    farthest = std::max(farthest, p.transform().position().x);
  }
  EXPECT_FALSE(p.enabled());
  EXPECT_EQ(p.targetwaypoint, 0);
  EXPECT_NEAR(farthest, 3.0f, 0.05f);
  // The component switches off only after the step of the frame in which it reached the end, so it
  // rests 2 units per second × one fixed step short of its farthest point.
  EXPECT_NEAR(p.transform().position().x, farthest - 2 * Time::kFixedStep, 1e-4f);
  const Vec3 stopped = p.transform().position();
  seconds(1);
  expectNear(p.transform().position(), stopped);
}

// After 2 s the platform has spent 1.5 s going out and about 0.5 s coming back, so its target is
// P0. Unlike the open path, it then takes P1 again and stays enabled.
TEST_F(Platforms, ALoopCyclesForEver) {
  Loopmove& p = platform(true);
  seconds(2);
  EXPECT_EQ(p.targetwaypoint, 0);
  seconds(1.5f);  // back near P0, then out again
  EXPECT_EQ(p.targetwaypoint, 1);
  EXPECT_TRUE(p.enabled());
}

// --- flickerObj ----------------------------------------------------------------------------

TEST_F(StagingTest, ALampIsOffForTheFirstPeriodThenOnThenOff) {
  // The lamp object itself stays active; its renderer and collider are disabled and its child is
  // deactivated, so all three are checked. The component that does this sits on another object.
  GameObject& lamp = object("Lamp");
  auto& renderer = lamp.addComponent<MeshRenderer>();
  auto& collider = lamp.addComponent<BoxCollider>();
  GameObject& glow = childOf(lamp, "Glow");
  auto& flicker = object("Switch").addComponent<flickerObj>();
  flicker.light1 = lamp;
  flicker.minWait = 1;
  struct Case {
    float at;
    bool on;
  };
  float now = 0;
  // With minWait at 1 the state changes at each full second: on at 0.5 s, off at 1.1, on at 2.1,
  // off at 3.1. The times count from the start, so the loop waits only for the difference.
  for (const Case c : {Case{0.5f, true}, Case{1.1f, false}, Case{2.1f, true}, Case{3.1f, false}}) {
    seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(renderer.enabled(), c.on) << "at " << c.at;
    EXPECT_EQ(collider.enabled(), c.on) << "at " << c.at;
    EXPECT_EQ(glow.activeSelf(), c.on) << "at " << c.at;
  }
}

}  // namespace
}  // namespace hover::game::test
