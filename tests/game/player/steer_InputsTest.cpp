// The input components the scenes carry beside the wheel: the joystick knob,
// the tilt filter and the two empty holders.
#include "drive_Scene.hpp"

#include "game/player/AccelerometerMovement.hpp"
#include "game/player/JoystickMobile.hpp"

namespace hover::game::test {
namespace {

struct KnobCase {
  const char* name;
  JoystickMobile::AxisOption axes;
  Vec2 pointer;  // from the start position
  Vec2 knob;     // where the knob ends, from the start position
};

// A 1280-pixel screen: a range of 160 pixels.
class Knob : public DriveScene, public ::testing::WithParamInterface<KnobCase> {};

// The axes are chosen while the stick is disabled, so the enable that follows already finds the
// final choice. Each case then checks the knob's place, the shared delta, and that a release puts
// both back.
TEST_P(Knob, FollowsTheFingerWithinItsRangeOnItsAxes) {
  const KnobCase& c = GetParam();
  GameObject& go = object("Knob");
  go.transform().setPosition(Vec3(200, 150, 0));
  auto& stick = go.addComponent<JoystickMobile>();
  stick.setEnabled(false);
  stick.axesToUse = c.axes;
  stick.setEnabled(true);
  frame();
  EXPECT_EQ(stick.MovementRange, 160);
  EXPECT_EQ(stick.m_StartPos, Vec3(200, 150, 0));
  // Each axis is clamped by itself, not the length of the move: (500, -300) ends at (160, -160),
  // which is farther than 160 from the start.
  stick.drag(Vec2(200, 150) + c.pointer);
  EXPECT_EQ(go.transform().position(), Vec3(Vec2(200, 150) + c.knob, 0));
  // The delta has x negated and both parts scaled by the range: a knob at (40, -30) gives (-0.25,
  // -0.1875).
  EXPECT_EQ(JoystickMobile::delta, Vec2(-c.knob.x, c.knob.y) / 160.0f);
  stick.release();
  EXPECT_EQ(go.transform().position(), Vec3(200, 150, 0));
  EXPECT_EQ(JoystickMobile::delta, Vec2(0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Knob,
    ::testing::Values(KnobCase{"Both", JoystickMobile::AxisOption::Both, {40, -30}, {40, -30}},
                      KnobCase{"ClampedBothWays", JoystickMobile::AxisOption::Both, {500, -300}, {160, -160}},
                      KnobCase{"OnlyHorizontal", JoystickMobile::AxisOption::OnlyHorizontal, {40, -30}, {40, 0}},
                      KnobCase{"OnlyVertical", JoystickMobile::AxisOption::OnlyVertical, {-400, 30}, {0, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same drag through the touch system: 40 pixels right of the start at a range of 160 gives a
// delta of -0.25 on x.
TEST_F(DriveScene, TheKnobIsDraggedByRealTouches) {
  GameObject& root = object("Canvas");
  root.addComponent<Canvas>();
  GameObject& knob = child(root, "Knob", Vec2(80));
  knob.addComponent<Image>();
  knob.transform().setPosition(Vec3(300, 200, 0));
  knob.addComponent<JoystickMobile>();
  frame();
  touch(TouchPhase::Began, Vec2(300, 200));
  touch(TouchPhase::Moved, Vec2(340, 200));
  EXPECT_EQ(knob.transform().position(), Vec3(340, 200, 0));
  EXPECT_EQ(JoystickMobile::delta, Vec2(-40.0f / 160, 0));
  touch(TouchPhase::Ended, Vec2(340, 200));
  EXPECT_EQ(knob.transform().position(), Vec3(300, 200, 0));
}

TEST_F(DriveScene, TheTiltFilterFollowsTheDeviceSlowly) {
  Input& input = engine->system<Input>();
  input.setTilt(Vec3(0, -0.5f, 0));
  frame();
  auto& tilt = object("Tilt").addComponent<AccelerometerMovement>();
  EXPECT_FLOAT_EQ(tilt.LowPassFilterFactor, 1.0f / 60);
  EXPECT_EQ(tilt.lowPassValue, Vec3(0, -0.5f, 0));
  EXPECT_FLOAT_EQ(tilt.tiltInput(), 0.5f);
  // The device turns from y = -0.5 to 0.5, but one query moves the filter only 1/60 of that way,
  // to about -0.483, so the input reads about 0.483.
  input.setTilt(Vec3(0, 0.5f, 0));
  frame();
  const float next = tilt.tiltInput();
  EXPECT_LT(next, 0.5f);
  EXPECT_GT(next, 0.4f) << "one sixtieth of the way per query";
  tilt.sensitiveness = 10;
  tilt.isFliped = true;
  // The filter advances per query, not per frame, so a loop without frames settles it. After 600
  // queries about 0.00004 of the gap is left; y is near 0.5, which gives -5 at sensitiveness 10,
  // clamped to -1 and flipped to 1.
  for (int i = 0; i < 600; ++i) tilt.tiltInput();
  EXPECT_FLOAT_EQ(tilt.tiltInput(), 1) << "clamped, then negated";
}

TEST_F(DriveScene, EveryDrivingTypeIsRegisteredUnderItsName) {
  for (const char* name : {"BoatController", "Buoyancy", "Boyant", "WaterSurface", "SteeringWheel",
                           "JoystickMobile", "AccelerometerMovement", "Steer0", "touchlocation"})
    EXPECT_NE(types.find(name), nullptr) << name;
}

}  // namespace
}  // namespace hover::game::test
