// A body held up by forces at sampled points floats at a stable draught.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Floater.hpp"
#include "engine/world/Ocean.hpp"
#include "engine/world/WorldTypes.hpp"

namespace hover {
namespace {

class FloaterTest : public ::testing::Test {
 protected:
  // The engine was given the address of this registry before the body runs, and the types go in
  // before a test creates its first object.
  FloaterTest() {
    registerRuntimeTypes(types);
    registerPhysicsTypes(types);
    registerWorldTypes(types);
  }
  Ocean& sea(std::vector<GerstnerWave> waves) {
    auto& o = world.create("Ocean").addComponent<Ocean>();
    o.setWaves(std::move(waves));
    return o;
  }
  // A raft 2 × 0.5 × 2 of 4 kg on a 4 × 4 grid of points, dropped from 1 m.
  Rigidbody& raft() {
    GameObject& go = world.create("Raft");
    go.transform().setPosition(Vec3(0, 1, 0));
    go.addComponent<BoxCollider>().setSize(Vec3(2, 0.5f, 2));
    auto& rb = go.addComponent<Rigidbody>();
    rb.setMass(4);
    go.addComponent<Floater>();
    return rb;
  }
  // The step count is cut to a whole number; seconds(0.02f) makes exactly one step.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f); ++i) engine->step(0.02f);
  }

  // Declared before the engine, which points to it, so that it is also destroyed after the engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
};

TEST_F(FloaterTest, SettlesAtTheDraughtThatCarriesItsWeight) {
  sea({});
  Rigidbody& rb = raft();
  seconds(10);
  // At rest the lift equals the weight: 39.24 N shared by 16 points at 10 N per metre of depth
  // gives a draught of about 0.245 m. The origin then rests about 0.005 m above the water.
  const float draught = 4 * 9.81f / (16 * 10.0f);
  const float expected = -draught + 0.25f;  // the points sit on the base, 0.25 m under the origin
  EXPECT_NEAR(rb.position().y, expected, 2e-3f);
  float lowest = 1e9f, highest = -1e9f;
  // Samples two seconds frame by frame, since a raft still bobbing could pass a single height
  // check by chance.
  for (int i = 0; i < 100; ++i) {  // and stays there
    seconds(0.02f);
    lowest = std::min(lowest, rb.position().y);
    highest = std::max(highest, rb.position().y);
  }
  EXPECT_LT(highest - lowest, 1e-3f);
  EXPECT_LT(std::fabs(rb.velocity().y), 0.01f);
  EXPECT_NEAR(rb.transform().eulerAngles().x, 0.0f, 0.01f);
}

TEST_F(FloaterTest, APushedBodyMovesAndStaysAfloatOnWaves) {
  sea(Ocean::wavesFromWind(Vec2(0, 3), 6));
  Rigidbody& rb = raft();
  rb.setDrag(0.5f);
  seconds(5);
  const Vec3 start = rb.position();
  for (int i = 0; i < 100; ++i) {
    // The push is given again before each step: 40 N on 4 kg is 10 m/s² before drag and water act
    // on it.
    rb.addForce(Vec3(40, 0, 0));
    seconds(0.02f);
    EXPECT_GT(rb.position().y, -1.0f);
    EXPECT_LT(rb.position().y, 1.0f);
  }
  // The raft coasts for three seconds without a push, and must then be well along x and still
  // afloat.
  seconds(3);
  EXPECT_GT(rb.position().x - start.x, 3.0f);
  EXPECT_GT(rb.position().y, -1.0f);
}

}  // namespace
}  // namespace hover
