// Path movers, follow behaviours and navigation agents moving their objects.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/NavTypes.hpp"
#include "engine/nav/PathMover.hpp"

namespace hover {
namespace {

// Steps an engine with PathMover, Follow and NavAgent components in its world and compares where
// their objects end up with positions worked out from speed and time. Members are built in the
// order registry, engine, world reference; the constructor body then registers the types, before a
// test creates its first object. The engine holds a pointer to the registry, which is declared
// first and so outlives it. Tests create objects, set the component's public fields, call
// frames(), and read the transform back.
class Movers : public ::testing::Test {
 protected:
  Movers() {
    registerRuntimeTypes(types);
    registerNavTypes(types);
  }
  // At the default step 50 frames make one second, which the distances in the tests rely on.
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine->step(dt);
  }
  // The object is left at the origin, so the first leg runs from there to the first point.
  PathMover& boat(std::vector<Vec3> points, float speed = 10) {
    auto& m = world.create("Boat").addComponent<PathMover>();
    m.waypoints = std::move(points);
    m.speed = speed;
    return m;
  }
  Vec3 at(const Component& c) { return c.transform().position(); }

  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
};

// Tolerance is a straight-line distance, not a limit per axis.
void expectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(distance(got, want), 0.0f, tolerance) << got.x << ", " << got.y << ", " << got.z;
}

TEST_F(Movers, PathMoverTravelsThePointsAtItsSpeedAndLoops) {
  auto& m = boat({{10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
  frames(50);  // 1 s: 10 m, at the first point
  expectNear(at(m), {10, 0, 0});
  frames(75);  // 1.5 s more: round the corner, 5 m along the second leg... and on
  // 15 m from (10, 0, 0): 10 m to the second point, then 5 m of the third leg toward -x.
  expectNear(at(m), {5, 0, 10});
  EXPECT_EQ(m.target(), 2);
  frames(50);  // 1 s: the last point, then back toward the first
  EXPECT_EQ(m.target(), 0);
  // 10 m again: 5 m finish the third leg, and the other 5 m go diagonally toward the first point,
  // as the target index wraps to 0.
  expectNear(at(m), Vec3(0, 0, 10) + normalizedOrZero(Vec3(10, 0, -10)) * 5.0f, 2e-3f);
  EXPECT_FALSE(m.finished());
}

TEST_F(Movers, OpenPathEndsAtItsLastPointFacingTheWay) {
  auto& m = boat({{0, 0, 5}, {5, 0, 5}});
  m.loop = false;
  // 4 s at 10 m/s would cover 40 m, but the path is only 10 m long, so the mover must hold at the
  // end without overshooting.
  frames(200);
  expectNear(at(m), {5, 0, 5});
  EXPECT_TRUE(m.finished());
  EXPECT_NEAR(m.transform().eulerAngles().y, 90.0f, 1e-3f);  // last leg went along +x
}

TEST_F(Movers, StopDisableAndChangeSpeed) {
  auto& m = boat({{100, 0, 0}});
  frames(10);
  expectNear(at(m), {2, 0, 0});
  m.stop();
  frames(10);
  expectNear(at(m), {2, 0, 0});
  m.resume();
  // Resumed first, so that disabling alone is what holds it still.
  m.setEnabled(false);
  frames(10);
  expectNear(at(m), {2, 0, 0});
  m.setEnabled(true);
  m.changeSpeed(45);
  frames(10);
  // 2 m plus 45 m/s for 0.2 s makes 11 m; the time spent stopped or disabled is not caught up.
  expectNear(at(m), {11, 0, 0});
  m.changeSpeed(0);
  frames(10);
  expectNear(at(m), {11, 0, 0});
  EXPECT_TRUE(m.call("ChangeSpeed", Value(65.0f)));
  EXPECT_EQ(m.speed, 65.0f);
}

TEST_F(Movers, PathChildrenAreThePointsAndTheMoverCanStartOnTheFirst) {
  GameObject& path = world.create("Route");
  for (Vec3 p : {Vec3(0, 1, 20), Vec3(20, 1, 20)}) {
    GameObject& point = world.create("Point");
    point.transform().setParent(&path.transform());
    point.transform().setPosition(p);
  }
  auto& m = world.create("Ship").addComponent<PathMover>();
  m.path = &path;
  m.startAtFirstPoint = true;
  m.speed = 5;
  frames(1);
  frames(20);  // the first frame starts it there; then 0.4 s at 5 m/s
  // 0.4 s at 5 m/s is 2 m along +x; the tolerance leaves room for one more frame's travel, 0.1 m.
  expectNear(at(m), {2, 1, 20}, 0.11f);
  EXPECT_EQ(m.target(), 1);
}

TEST_F(Movers, FollowSitsBehindItsTargetAndEasesAfterIt) {
  GameObject& boatObj = world.create("Player");
  boatObj.transform().setPosition(Vec3(0, 0, 50));
  auto& f = world.create("Heli").addComponent<Follow>();
  f.target = &boatObj;
  f.distance = 10;
  f.height = 4;
  frames(1);
  // 10 m behind a target at z = 50, and 4 m above it.
  expectNear(at(f), {0, 4, 40});  // snaps on the first frame
  EXPECT_EQ(Follow::instance.get(), &f);
  boatObj.transform().setPosition(Vec3(0, 0, 60));
  frames(1);
  EXPECT_GT(at(f).z, 40.0f);
  EXPECT_LT(at(f).z, 50.0f);  // easing, not there yet
  frames(200);
  expectNear(at(f), {0, 4, 50}, 1e-2f);
  EXPECT_GT(f.transform().forward().z, 0.9f);  // looking at the target
  f.setDistance(20);
  frames(300);
  // The target still stands at z = 60, so a distance of 20 puts the follower back at z = 40.
  expectNear(at(f), {0, 4, 40}, 1e-2f);
  f.setEnabled(false);
  boatObj.transform().setPosition(Vec3(100, 0, 0));
  frames(10);
  expectNear(at(f), {0, 4, 40}, 1e-2f);
}

TEST_F(Movers, NavAgentAcceleratesCruisesAndStopsShort) {
  GameObject& go = world.create("Soldier");
  go.transform().setPosition(Vec3(0, 2, 0));
  auto& a = go.addComponent<NavAgent>();
  a.speed = 4;
  a.acceleration = 8;
  a.stoppingDistance = 1;
  a.setDestination(Vec3(20, 0, 0));
  frames(1);
  EXPECT_NEAR(magnitude(a.velocity()), 8 * 0.02f, 1e-4f);  // within its acceleration
  float fastest = 0, last = 0;
  bool backwards = false;
  for (int i = 0; i < 400; ++i) {
    frames(1);
    fastest = std::max(fastest, magnitude(a.velocity()));
    // The small slack keeps rounding from counting as a step back.
    backwards = backwards || at(a).x < last - 1e-5f;
    last = at(a).x;
  }
  EXPECT_LE(fastest, 4.0f + 1e-4f);
  EXPECT_FALSE(backwards);
  expectNear(at(a), {19, 2, 0}, 1e-2f);  // short by the stopping distance, height kept
  // Height is left out of this distance: with the 2 m drop to the destination it would be about
  // 2.24.
  EXPECT_NEAR(a.remainingDistance(), 1.0f, 1e-2f);
  EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(Movers, NavAgentTurnsAtItsAngularSpeedAndHoldsWhenStopped) {
  GameObject& go = world.create("Dog");
  auto& a = go.addComponent<NavAgent>();
  a.angularSpeed = 90;
  a.setDestination(Vec3(0, 0, -50));  // straight behind
  frames(50);                           // 1 s: 90 degrees of a 180 turn
  // A half turn may go either way, hence the absolute value; one frame turns 1.8 degrees, within
  // the tolerance of 2.
  EXPECT_NEAR(std::fabs(deltaAngle(0, go.transform().eulerAngles().y)), 90.0f, 2.0f);
  a.isStopped = true;
  frames(100);
  // Sampled 2 s after the stop, so any motion just after the flag is set is not judged.
  const Vec3 held = at(a);
  frames(10);
  expectNear(at(a), held);
}

}  // namespace
}  // namespace hover
