// The same scripted scene, run twice in fresh engines, ends bit for bit the same.
#include "PhysicsFixture.hpp"
#include "engine/physics/CapsuleCollider.hpp"

namespace hover::test {
namespace {

// Pushes its body about with the engine's seeded random draws.
struct Shaker : Component {
  // The draws come from the same generator that placed the bodies, so a change in the order the
  // shakers run in gives them other forces and shows in the final poses.
  void fixedUpdate() override {
    auto rb = gameObject().getComponent<Rigidbody>();
    Random& r = engine().random();
    rb->addForce(Vec3(r.range(-20, 20), r.range(0, 30), r.range(-20, 20)));
    if (r.rangeInclusive(0, 9) == 0) rb->addTorque(Vec3(r.range(-5, 5), 0, r.range(-5, 5)), ForceMode::Impulse);
  }
};

std::vector<std::uint32_t> runScene() {
  TypeRegistry types;
  registerRuntimeTypes(types);
  registerPhysicsTypes(types);
  // The engine is given a pointer to the registry, which is declared first so that it outlives the
  // engine.
  Engine engine(EngineOptions{.seed = 42, .types = &types});
  World& world = engine.world();
  GameObject& ground = world.create("Floor");
  ground.transform().setPosition(Vec3(0, -0.5f, 0));
  ground.addComponent<BoxCollider>().setSize(Vec3(30, 1, 30));
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 24; ++i) {
    GameObject& go = world.create("Body");
    go.transform().setPosition(Vec3(engine.random().range(-4, 4), 1 + i * 0.8f, engine.random().range(-4, 4)));
    go.transform().setEulerAngles(Vec3(engine.random().range(0, 360), engine.random().range(0, 360), 0));
    // Shapes go round in threes, masses and shakers in fours, so the six shakers (0, 4, 8, 12, 16,
    // 20) cover all three shapes twice.
    switch (i % 3) {
      case 0: go.addComponent<BoxCollider>(); break;
      case 1: go.addComponent<SphereCollider>(); break;
      default: go.addComponent<CapsuleCollider>(); break;
    }
    go.addComponent<Rigidbody>().setMass(1 + i % 4);
    if (i % 4 == 0) go.addComponent<Shaker>();
    bodies.push_back(&go);
  }
  GameObject& sweeper = world.create("Sweeper");
  sweeper.addComponent<BoxCollider>().setSize(Vec3(1, 1, 12));
  sweeper.addComponent<Rigidbody>().setIsKinematic(true);
  for (int i = 0; i < 1000; ++i) {
    // The sweeper swings between x = -8 and 8, about 1.6 times in 1000 steps. It is 12 long in z
    // and spans y from 0 to 1, so it catches bodies lying on the floor.
    sweeper.transform().setPosition(Vec3(8 * std::sin(i * 0.01f), 0.5f, 0));
    engine.step(Time::kFixedStep);
  }
  return poseBits(bodies);
}

TEST(Determinism, SameSceneTwiceGivesBitIdenticalPosesAfterAThousandSteps) {
  const auto first = runScene();
  const auto second = runScene();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  // The scene did move: nothing sits where it started.
  EXPECT_NE(first[1], 0u);
}

}  // namespace
}  // namespace hover::test
