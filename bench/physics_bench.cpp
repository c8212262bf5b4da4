// The physics layer against bare Bullet and bare ocean queries:
// - a step of 1,000 dynamic boxes (stacked in pairs on a floor) through
//   PhysicsWorld against the same scene stepped by a bare Bullet world
//   (goal: ratio <= 1.1);
// - contact extraction and delivery alone, for growing numbers of contacts
//   (goal: linear; see the fitted complexity);
// - unloading a scene of static props against loading it (goal: ratio <= 1,
//   the same time per prop at every size);
// - a Floater sampled at 16 points against 16 bare height queries plus 16 bare
//   force applications (goal: ratio <= 2).
// Ratio benchmarks time both sides in alternating turns and report `ratio`
// beside the `goal` it is judged by.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Floater.hpp"
#include "engine/world/Ocean.hpp"
#include "engine/world/WorldTypes.hpp"
#include "RatioCompare.hpp"

namespace {

using namespace hover;
using bench::Clock;
using bench::compare;

constexpr float kStep = 0.02f;
constexpr int kWarmSteps = 100;

// Column i of the stacks: a grid spaced 1.5 m.
Vec3 stackBase(int i, int perRow) { return {(i % perRow) * 1.5f - 30, 0.5f, (i / perRow) * 1.5f - 20}; }

class OurScene {
 public:
  explicit OurScene(int boxes, int perStack = 2) {
    registerRuntimeTypes(types_);
    registerPhysicsTypes(types_);
    engine_ = std::make_unique<Engine>(EngineOptions{.types = &types_});
    World& world = engine_->world();
    GameObject& floor = world.create("Floor");
    floor.transform().setPosition(Vec3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>().setSize(Vec3(200, 1, 200));
    for (int i = 0; i < boxes; ++i) {
      GameObject& go = world.create("Box");
      go.transform().setPosition(stackBase(i / perStack, 40) + Vec3(0, static_cast<float>(i % perStack), 0));
      go.addComponent<BoxCollider>();
      go.addComponent<Rigidbody>().setSleepThreshold(0);  // steady work: nothing sleeps
    }
    for (int i = 0; i < kWarmSteps; ++i) step();
  }
  void step() { physics().fixedStep(kStep); }
  PhysicsWorld& physics() { return engine_->system<PhysicsWorld>(); }

 private:
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
};

class BareScene {
 public:
  explicit BareScene(int boxes, int perStack = 2) {
    floorBody_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape_));
    floorBody_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floorBody_->setFriction(0.6f);
    world_.addRigidBody(floorBody_.get());
    btVector3 inertia;
    boxShape_.calculateLocalInertia(1, inertia);
    for (int i = 0; i < boxes; ++i) {
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &boxShape_, inertia));
      const Vec3 p = stackBase(i / perStack, 40) + Vec3(0, static_cast<float>(i % perStack), 0);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      body->setFriction(0.6f);
      body->setActivationState(DISABLE_DEACTIVATION);
      world_.addRigidBody(body.get());
      bodies_.push_back(std::move(body));
    }
    for (int i = 0; i < kWarmSteps; ++i) step();
  }
  ~BareScene() {
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    world_.removeRigidBody(floorBody_.get());
  }
  void step() { world_.stepSimulation(kStep, 0); }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  btBoxShape floorShape_{btVector3(100, 0.5f, 100)};
  btBoxShape boxShape_{btVector3(0.5f, 0.5f, 0.5f)};
  std::unique_ptr<btRigidBody> floorBody_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void physicsStepVsBareBullet(benchmark::State& state) {
  OurScene ours(1000);
  BareScene bare(1000);
  compare(state, 1, [&] { ours.step(); }, [&] { bare.step(); }, 1.1, "ratio <= goal");
}
BENCHMARK(physicsStepVsBareBullet)->Unit(benchmark::kMillisecond);

void contactExtraction(benchmark::State& state) {
  OurScene scene(static_cast<int>(state.range(0)), 1);
  for (auto _ : state) scene.physics().processContacts();
  state.SetComplexityN(static_cast<std::int64_t>(scene.physics().contactPairCount()));
}
BENCHMARK(contactExtraction)->RangeMultiplier(2)->Range(128, 2048)->Complexity(benchmark::oN);

// Static props on a grid 2 m apart, each its own object with a box collider.
class PropScene {
 public:
  PropScene() {
    registerRuntimeTypes(types_);
    registerPhysicsTypes(types_);
    engine_ = std::make_unique<Engine>(EngineOptions{.types = &types_});
  }
  void load(int props) {
    World& world = engine_->world();
    const int perRow = 100;
    for (int i = 0; i < props; ++i) {
      GameObject& go = world.create("Prop");
      go.transform().setPosition(Vec3((i % perRow) * 2.0f, 0.5f, (i / perRow) * 2.0f));
      go.addComponent<BoxCollider>();
      props_.push_back(&go);
    }
    engine_->system<PhysicsWorld>().prepare();  // built into Bullet
  }
  void unload() {
    World& world = engine_->world();
    for (GameObject* go : props_) world.destroy(*go);
    world.flushDestroys();
    props_.clear();
  }

 private:
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  std::vector<GameObject*> props_;
};

void unloadVsLoadProps(benchmark::State& state) {
  const int props = static_cast<int>(state.range(0));
  PropScene scene;
  Clock::duration load{}, unload{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    scene.load(props);
    auto t1 = Clock::now();
    scene.unload();
    auto t2 = Clock::now();
    load += t1 - t0;
    unload += t2 - t1;
  }
  const double calls = static_cast<double>(state.iterations()) * props;
  state.counters["load_ns_per_prop"] = std::chrono::duration<double, std::nano>(load).count() / calls;
  state.counters["unload_ns_per_prop"] = std::chrono::duration<double, std::nano>(unload).count() / calls;
  state.counters["ratio"] = static_cast<double>(unload.count()) / static_cast<double>(load.count());
  state.counters["goal"] = 1.0;
  state.SetLabel("ratio <= goal, ns per prop alike at every size");
}
BENCHMARK(unloadVsLoadProps)->Arg(2'500)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void floaterVsBareQueriesAndForces(benchmark::State& state) {
  constexpr int kBatch = 64;
  TypeRegistry types;
  registerRuntimeTypes(types);
  registerPhysicsTypes(types);
  registerWorldTypes(types);
  Engine engine(EngineOptions{.types = &types});
  World& world = engine.world();
  auto& ocean = world.create("Ocean").addComponent<Ocean>();
  GameObject& raft = world.create("Raft");
  raft.transform().setPosition(Vec3(3, -2, 4));  // every point under the surface
  raft.addComponent<BoxCollider>().setSize(Vec3(2, 0.5f, 2));
  raft.addComponent<Rigidbody>();
  auto& floater = raft.addComponent<Floater>();
  engine.step(kStep);  // starts the floater: 4 × 4 points

  std::vector<Vec3> points;
  for (const Vec3& p : floater.points) points.push_back(raft.transform().transformPoint(p));
  btBoxShape shape(btVector3(1, 0.25f, 1));
  btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &shape));
  compare(
      state, kBatch,
      [&] {
        for (int i = 0; i < kBatch; ++i) floater.applyForces();
      },
      [&] {
        for (int i = 0; i < kBatch; ++i)
          for (const Vec3& w : points) {
            const float depth = ocean.coarseHeightAt(w.x, w.z) - w.y;
            body.applyForce(btVector3(0, 10 * depth, 0), btVector3(w.x - 3, w.y + 2, w.z - 4));
          }
        body.clearForces();
      },
      2.0, "ratio <= goal (16 points)");
}
BENCHMARK(floaterVsBareQueriesAndForces);

}  // namespace
