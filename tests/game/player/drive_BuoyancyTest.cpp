// Buoyancy's set-up and the rules of its update: the sample grid, the ocean's
// query flag and enabled state, the sink force, the visibility options and
// the snap onto the water, the sideways pushes fading with speed, the slide.
#include <cmath>
#include <numeric>

#include "drive_Scene.hpp"

#include "engine/fx/Camera.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "CaseNames.hpp"

namespace hover::game::test {
namespace {

struct GridCase {
  const char* name;
  Vec3 size;
  int slicesX, slicesZ;
  std::vector<Vec3> points;
};

class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, SpansTheBoxBaseFromEdgeToEdge) {
  const GridCase& c = GetParam();
  EXPECT_EQ(Buoyancy::gridPoints(c.size, c.slicesX, c.slicesZ, -0.5f), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grid,
    ::testing::Values(
        GridCase{"ThreeByTwo",
                 Vec3(2, 1, 4),
                 3,
                 2,
                 {{-1, -0.5f, -2}, {-1, -0.5f, 2}, {0, -0.5f, -2}, {0, -0.5f, 2}, {1, -0.5f, -2}, {1, -0.5f, 2}}},
        GridCase{"TooFewSlicesAreRaisedToTwo",
                 Vec3(2, 1, 2),
                 1,
                 0,
                 {{-1, -0.5f, -1}, {-1, -0.5f, 1}, {1, -0.5f, -1}, {1, -0.5f, 1}}},
        GridCase{"TwoByThree",
                 Vec3(1, 5, 1),
                 2,
                 3,
                 {{-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f},
                  {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

class Floating : public DriveScene {
 protected:
  Buoyancy& crate(Vec3 at = {0, 0, 0}) {
    hull(at, CraftTuning{.box = Vec3(1), .mass = 1, .drag = 2, .angularDrag = 2, .slicesX = 2, .slicesZ = 2,
                         .magnitude = 2, .dampCoeff = 0.1f, .ypos = 0});
    return *buoyancy;
  }
  Camera& camera() {
    GameObject& go = object("Camera");
    go.transform().setPosition(Vec3(0, 2, -30));
    return go.addComponent<Camera>();
  }
};

TEST_F(Floating, StartBuildsTheGridRingsAndSinkShares) {
  ocean();
  Buoyancy& b = crate();
  b.SlicesX = 3;
  b.SlicesZ = 1;
  b.dampCoeff = -0.4f;
  b.sinkForce = 6;
  frame();
  EXPECT_EQ(b.SlicesZ, 2);
  EXPECT_FLOAT_EQ(b.dampCoeff, 0.4f);
  ASSERT_EQ(b.blobs.size(), 6u);
  EXPECT_EQ(b.blobs, Buoyancy::gridPoints(Vec3(1), 3, 2, 0));
  ASSERT_EQ(b.prevBoya.size(), 6u);
  for (const auto& ring : b.prevBoya) EXPECT_EQ(ring.size(), 3u);
  ASSERT_EQ(b.sinkForces.size(), 6u);
  EXPECT_NEAR(std::accumulate(b.sinkForces.begin(), b.sinkForces.end(), 0.0f), 6, 1e-4f);
  EXPECT_EQ(body->centerOfMass(), Vec3(0, -1, 0));
  EXPECT_TRUE(b.useGravity);
  EXPECT_EQ(b.ocean.get(), sea);
}

TEST_F(Floating, WithoutAnOceanNothingHoldsItUp) {
  Buoyancy& b = crate(Vec3(0, 10, 0));
  body->setDrag(0);
  seconds(1);
  EXPECT_NEAR(body->position().y, 10 - 0.5f * 9.81f, 0.2f);
  EXPECT_FLOAT_EQ(b.bbboyancy, 0);
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Floating, WithoutABoxItReportsAndFloatsNothing) {
  ocean();
  GameObject& go = object("Raft");
  go.addComponent<Rigidbody>();
  auto& b = go.addComponent<Buoyancy>();
  frame();
  EXPECT_TRUE(b.blobs.empty());
  EXPECT_EQ(events("error"), 1);
  seconds(0.5f);
  EXPECT_EQ(events("error"), 1);
}

TEST_F(Floating, ADisabledOceanStillFloatsItOnWaterAtHeightZero) {
  Ocean& o = ocean();
  o.transform().setPosition(Vec3(0, 5, 0));
  o.setEnabled(false);
  crate(Vec3(0, 3, 0));
  seconds(30);
  EXPECT_NEAR(body->position().y, -9.81f / (4 * 2), 0.02f);
}

// When the ocean does not allow queries the last value stands for every point,
// so a body lifted then is carried where it is put.
TEST_F(Floating, WithoutTheQueryFlagEveryPointReusesTheLastValue) {
  Ocean& o = ocean();
  crate();
  seconds(30);
  const float rest = body->position().y;
  const float last = buoyancy->bbboyancy;
  EXPECT_NEAR(last, -9.81f / 4, 1e-3f);
  o.checkEveryFrames = 1 << 30;
  body->teleport(body->position() + Vec3(0, 1, 0));
  seconds(2);
  EXPECT_FLOAT_EQ(buoyancy->bbboyancy, last);
  EXPECT_NEAR(body->position().y, rest + 1, 0.02f);
  o.checkEveryFrames = 1;
  seconds(10);
  EXPECT_NEAR(body->position().y, rest, 0.02f) << "with queries it settles back";
}

// Sinking adds the sink force and caps each point's lift at 3: a light body
// settles deeper by the sink force, one that needs more lift goes down.
TEST_F(Floating, SinkingPullsALightBodyDeeperByTheSinkForce) {
  ocean();
  Buoyancy& b = crate();
  body->setMass(0.5f);
  seconds(30);
  const float rest = body->position().y;
  b.Sink(true);
  seconds(30);
  EXPECT_NEAR(body->position().y, rest - b.sinkForce / (4 * b.magnitude), 0.01f);
}

TEST_F(Floating, SinkingTakesDownABodyThatNeedsMoreThanTheCappedLift) {
  ocean();
  Buoyancy& b = crate();
  seconds(10);
  b.Sink(true);
  seconds(20);
  EXPECT_LT(body->position().y, -5.0f);
  EXPECT_LT(body->velocity().y, -0.1f) << "still going down";
}

TEST_F(Floating, BackInViewItIsPutOnTheWaterAtMostOnceIn15Frames) {
  ocean();
  camera();
  crate(Vec3(0, 3, 0));
  auto& look = craft->addComponent<MeshRenderer>();
  look.setEnabled(false);
  buoyancy->renderQueue = 3100;
  body->setIsKinematic(true);
  seconds(0.4f);
  EXPECT_EQ(look.renderQueue, 3100);
  EXPECT_FALSE(buoyancy->visible);
  EXPECT_FLOAT_EQ(body->position().y, 3);
  look.setEnabled(true);
  frame();
  EXPECT_FLOAT_EQ(body->position().y, 0) << "snapped onto the calm sea";
  body->teleport(Vec3(0, 3, 0));
  look.setEnabled(false);
  seconds(0.1f);
  look.setEnabled(true);
  frame();
  EXPECT_FLOAT_EQ(body->position().y, 3) << "seen again within 15 frames";
  look.setEnabled(false);
  seconds(0.4f);
  look.setEnabled(true);
  frame();
  EXPECT_FLOAT_EQ(body->position().y, 0);
}

TEST_F(Floating, WithoutARendererTheVisibilityOptionsAreOffAndItNeverSnaps) {
  ocean();
  Buoyancy& b = crate(Vec3(0, 3, 0));
  b.cvisible = b.wvisible = b.svisible = true;
  body->setIsKinematic(true);
  seconds(0.5f);
  EXPECT_FALSE(b.cvisible || b.wvisible || b.svisible);
  EXPECT_TRUE(b.visible);
  EXPECT_FLOAT_EQ(body->position().y, 3);
}

TEST_F(Floating, OutOfViewABodyThatUsedGravityFloatsWithoutIt) {
  ocean();
  camera();
  Buoyancy& b = crate(Vec3(0, 2, 0));
  auto& look = craft->addComponent<MeshRenderer>();
  b.cvisible = b.wvisible = b.svisible = true;
  look.setEnabled(false);
  seconds(2);
  EXPECT_FALSE(body->useGravity());
  const float y = body->position().y;
  seconds(1);
  EXPECT_NEAR(body->position().y, y, 1e-3f) << "no gravity and, out of view, no buoyancy either";
  look.setEnabled(true);
  frame();
  EXPECT_TRUE(body->useGravity());
}

struct PushCase {
  float speed;
  float share;  // of the full wind push left at that speed
};

class WindPush : public Floating, public ::testing::WithParamInterface<PushCase> {};

// A weightless 1-unit body moving along z at a steady speed, with a wind of
// (20, 0) and factor 10: a full push of 200 along x.
TEST_P(WindPush, FadesWithSpeedAndIsGoneFrom50) {
  const PushCase& c = GetParam();
  Ocean& o = ocean();
  o.wind = Vec2(20, 0);
  Buoyancy& b = crate(Vec3(0, 5, 0));
  b.magnitude = 0;
  b.dampCoeff = 0;
  b.WindAffectsPosition = true;
  b.WindFactor = 10;
  body->setUseGravity(false);
  body->setDrag(0);
  body->setVelocity(Vec3(0, 0, c.speed));
  frame();  // the push is added in this frame's update
  frame();  // and acts over the next physics step
  EXPECT_NEAR(body->velocity().x, 200 * c.share * Time::kFixedStep / body->mass(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WindPush,
                         ::testing::Values(PushCase{0, 1}, PushCase{25, 0.5f}, PushCase{45, 0.1f}, PushCase{50, 0},
                                           PushCase{80, 0}),
                         [](const auto& info) { return hover::test::caseName("speed", info.param.speed); });

TEST_F(Floating, AtSpeedNoChoppinessPushEither) {
  Ocean& o = ocean(Vec2(8, 0));
  o.choppinessScale = 5;
  Buoyancy& b = crate(Vec3(0, 5, 0));
  b.magnitude = 0;
  b.dampCoeff = 0;
  b.ChoppynessAffectsPosition = true;
  b.ChoppynessFactor = 100;
  body->setUseGravity(false);
  body->setDrag(0);
  body->setVelocity(Vec3(0, 0, 60));
  seconds(0.5f);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
}

// The pushes act at a sample point on some updates; far from the world's
// origin that point is still on the body, so the wind does not twist it.
TEST_F(Floating, TheWindPushesAFarBodyWithoutTwistingIt) {
  Ocean& o = ocean();
  o.wind = Vec2(6, 4);
  hull(Vec3(2000, 0, -1500));
  buoyancy->WindAffectsPosition = true;
  seconds(10);
  EXPECT_LT(glm::length(body->angularVelocity()), 0.1f);
  EXPECT_GT(craft->transform().up().y, 0.999f);
}

struct SlideCase {
  float pitch;   // degrees about the body's x axis
  float accel;   // the slide after one update (slideFactor 10)
};

class Slide : public Floating, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, PitchMakesItSlideForwardOrBack) {
  const SlideCase& c = GetParam();
  ocean();
  Buoyancy& b = crate(Vec3(0, 5, 0));
  b.xAngleAddsSliding = true;
  b.slideFactor = 10;
  body->setIsKinematic(true);
  craft->transform().setLocalEulerAngles(Vec3(c.pitch, 0, 0));
  frame();
  EXPECT_NEAR(b.accel, c.accel, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Slide,
                         ::testing::Values(SlideCase{1, 0},           // level enough
                                           SlideCase{10, 10 - 0.05f}, // nose down: forward
                                           SlideCase{30, 20 - 0.05f}, // at most 20
                                           SlideCase{350, -10 + 0.05f},
                                           SlideCase{300, -20 + 0.05f},
                                           SlideCase{356, 0}),
                         [](const auto& info) { return hover::test::caseName("pitch", info.param.pitch); });

TEST_F(Floating, TheSlideAcceleratesAlongTheBodysForwardAxis) {
  ocean();
  Buoyancy& b = crate(Vec3(0, 5, 0));
  b.magnitude = 0;
  b.dampCoeff = 0;
  b.xAngleAddsSliding = true;
  b.slideFactor = 10;
  body->setUseGravity(false);
  body->setDrag(0);
  body->setAngularDrag(100);
  craft->transform().setLocalEulerAngles(Vec3(30, 0, 0));
  frame();
  frame();
  const Vec3 forward = craft->transform().forward();
  EXPECT_NEAR(glm::dot(body->velocity(), forward), 20 * Time::kFixedStep, 1e-3f);
}

}  // namespace
}  // namespace hover::game::test
