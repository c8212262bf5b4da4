// Bodies held up by Buoyancy on the engine's ocean, left alone for a minute of
// physics steps: they settle at a steady draught on a calm sea and ride the
// waves of a windy one, neither sinking nor flying off.
#include <algorithm>
#include <cmath>

#include "drive_Scene.hpp"

namespace hover::game::test {
namespace {

struct FloatCase {
  const char* name;
  CraftTuning tune;
  Vec2 wind;
  float lowest, highest;  // the band the body's origin stays in, after the first second
  bool fixedSteps = false;  // Buoyancy.useFixedUpdate
  float frameTime = Time::kFixedStep;
};

CraftTuning crateWithDefaults() {
  // A 1-unit crate on the component's own defaults: 2 × 2 points, 2 per unit of depth.
  return {.box = Vec3(1), .mass = 1, .drag = 0, .angularDrag = 0.05f, .slicesX = 2, .slicesZ = 2,
          .magnitude = 2, .dampCoeff = 0.1f, .ypos = 0};
}

class FloatTest : public DriveScene, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatTest, StaysAfloatForAMinuteWithNoInput) {
  const FloatCase& c = GetParam();
  ocean(c.wind);
  hull(Vec3(0, 0.5f, 0), c.tune);
  buoyancy->useFixedUpdate = c.fixedSteps;
  seconds(1, c.frameTime);
  float lowest = 1e9f, highest = -1e9f, steepest = 0;
  for (int i = 0; i < static_cast<int>(59 / c.frameTime); ++i) {
    frame(c.frameTime);
    const float y = body->position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    const Vec3 up = craft->transform().up();
    steepest = std::max(steepest, std::acos(std::clamp(up.y, -1.0f, 1.0f)) * kRad2Deg);
  }
  EXPECT_GE(lowest, c.lowest);
  EXPECT_LE(highest, c.highest);
  EXPECT_LT(steepest, 30.0f) << "it capsized";
  EXPECT_LT(std::fabs(body->position().x), 50.0f);
  EXPECT_LT(std::fabs(body->position().z), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FloatTest,
    ::testing::Values(
        // Calm: the weight is carried at depth m·g / (points · magnitude) under the points.
        FloatCase{"HovercraftOnACalmSea", CraftTuning{}, Vec2(0), -0.6f, 0.2f},
        FloatCase{"HovercraftOnAWindySea", CraftTuning{}, Vec2(6, 4), -2.0f, 1.5f},
        // Simulated in the physics steps, it floats alike at any frame rate.
        FloatCase{"HovercraftInPhysicsStepsAtThirtyFrames", CraftTuning{}, Vec2(6, 4), -1.2f, 1.1f, true, 1.0f / 30},
        // Barely damped, the crate dips well under before it settles.
        FloatCase{"CrateWithTheDefaultsOnACalmSea", crateWithDefaults(), Vec2(0), -3.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveScene, OnACalmSeaTheHovercraftSettlesLevelAtItsDraught) {
  ocean();
  hull(Vec3(0, 1, 0));
  seconds(20);
  const CraftTuning tune;
  const float draught = tune.mass * 9.81f / (tune.slicesX * tune.slicesZ * tune.magnitude);
  EXPECT_NEAR(body->position().y, tune.ypos * -1 - draught, 0.02f);
  EXPECT_LT(std::fabs(body->velocity().y), 0.01f);
  EXPECT_GT(craft->transform().up().y, 0.9999f);
}

}  // namespace
}  // namespace hover::game::test
