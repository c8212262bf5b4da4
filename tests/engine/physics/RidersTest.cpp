// Triggers riding bodies (projectiles) sit in broadphase trees of their own, one per
// layer, walked only by objects whose layers meet theirs. Whatever tree each side is
// in, a rider meets everything a layer lets it meet, and queries still see riders.
#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

constexpr int kShots = 8;    // the riders' layer
constexpr int kOthers = 9;   // a second layer of riders
constexpr int kShy = 10;     // a layer the shots ignore

class Riders : public PhysicsTest {
 protected:
  Riders() {
    world.defineLayer(kShots, "Shots");
    world.defineLayer(kOthers, "Others");
    world.defineLayer(kShy, "Shy");
    physics().ignoreLayerCollision("Shots", "Shy");
  }
  // A trigger ball on a body without gravity, on `layer`, flying at `velocity`.
  GameObject& rider(const std::string& name, Vec3 at, int layer, Vec3 velocity = Vec3(0), bool kinematic = false) {
    GameObject& go = sphere(name, at, 0.5f);
    go.setLayer(layer);
    go.getComponent<SphereCollider>()->setIsTrigger(true);
    auto& body = *go.getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setIsKinematic(kinematic);
    body.setVelocity(velocity);
    return go;
  }
};

enum class Target { StaticSolid, StaticTrigger, KinematicSolid, StillRider, StillRiderOfOtherLayer, ShyRider, ShySolid };

struct Case {
  const char* name;
  Target target;
  bool meets;
};

class RiderMeets : public Riders, public ::testing::WithParamInterface<Case> {};

// A shot flies at 10 m/s from x = -6 through something standing at the origin; its box is
// sorted again several times on the way, each time walking the trees its layer meets.
TEST_P(RiderMeets, WhatItsLayerLetsItMeetWhateverTreeEachSideIsIn) {
  const Case& c = GetParam();
  GameObject* target = nullptr;
  switch (c.target) {
    case Target::StaticSolid: target = &box("Target", Vec3(0), Vec3(1), false); break;
    case Target::StaticTrigger:
      target = &box("Target", Vec3(0), Vec3(1), false);
      target->getComponent<BoxCollider>()->setIsTrigger(true);
      break;
    case Target::KinematicSolid:
      target = &box("Target", Vec3(0));
      target->getComponent<Rigidbody>()->setIsKinematic(true);
      break;
    case Target::StillRider: target = &rider("Target", Vec3(0), kShots); break;
    case Target::StillRiderOfOtherLayer: target = &rider("Target", Vec3(0), kOthers, Vec3(0), true); break;
    case Target::ShyRider: target = &rider("Target", Vec3(0), kShy); break;
    case Target::ShySolid:
      target = &box("Target", Vec3(0), Vec3(1), false);
      target->setLayer(kShy);
      break;
  }
  listen(*target, "target");
  GameObject& shot = rider("Shot", Vec3(-6, 0, 0), kShots, Vec3(10, 0, 0));
  listen(shot, "shot");
  steps(100);
  ASSERT_GT(shot.transform().position().x, 6.0f);
  const auto lines = take();
  EXPECT_EQ(count(lines, "shot:triggerEnter:Target"), c.meets ? 1 : 0);
  EXPECT_EQ(count(lines, "shot:triggerExit:Target"), c.meets ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RiderMeets,
    ::testing::Values(Case{"StaticSolid", Target::StaticSolid, true}, Case{"StaticTrigger", Target::StaticTrigger, true},
                      Case{"KinematicSolid", Target::KinematicSolid, true},
                      Case{"StillRiderOfItsOwnLayer", Target::StillRider, true},
                      Case{"StillRiderOfOtherLayer", Target::StillRiderOfOtherLayer, true},
                      Case{"RiderOfIgnoredLayer", Target::ShyRider, false},
                      Case{"SolidOfIgnoredLayer", Target::ShySolid, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Riders, AreMetByAnObjectMovedOntoThemAndByOneEnteringTheirLayer) {
  // Still riders: the walks that find them are the movers'.
  GameObject& still = rider("Still", Vec3(0), kShots, Vec3(0), true);
  GameObject& shyStill = rider("ShyStill", Vec3(0, 0, 5), kShy, Vec3(0), true);
  listen(still, "still");
  listen(shyStill, "shyStill");
  GameObject& platform = box("Platform", Vec3(-6, 0, 0), Vec3(1), false);
  GameObject& shot = rider("Shot", Vec3(-6, 0, 5), kShots, Vec3(10, 0, 0));
  steps(10);
  // Moved to a layer that meets the other still rider, before it gets there.
  shot.setLayer(kOthers);
  for (int i = 0; i < 100; ++i) {
    platform.transform().setPosition(Vec3(-6 + 0.12f * static_cast<float>(i), 0, 0));
    steps(1);
  }
  const auto lines = take();
  EXPECT_EQ(count(lines, "still:triggerEnter:Platform"), 1);
  EXPECT_EQ(count(lines, "shyStill:triggerEnter:Shot"), 1);
}

// A rider's object keeps its basis while the turn stays the same bits: a turn builds it anew.
TEST_F(Riders, TurnWithTheirBodyAfterMovingWithoutTurning) {
  box("Post", Vec3(0, 0, 4), Vec3(1), false);
  GameObject& bar = box("Bar", Vec3(0), Vec3(10, 0.2f, 0.2f));
  bar.getComponent<BoxCollider>()->setIsTrigger(true);
  bar.getComponent<Rigidbody>()->setIsKinematic(true);
  listen(bar, "bar");
  for (int i = 1; i <= 5; ++i) {
    bar.transform().setPosition(Vec3(0.1f * static_cast<float>(i), 0, 0));
    steps(1);
  }
  EXPECT_EQ(count(take(), "bar:triggerEnter:Post"), 0);
  bar.transform().setRotation(glm::angleAxis(glm::radians(90.0f), axis::up));
  steps(2);
  EXPECT_EQ(count(take(), "bar:triggerEnter:Post"), 1);
  bar.transform().setRotation(Quat(1, 0, 0, 0));
  steps(2);
  EXPECT_EQ(count(take(), "bar:triggerExit:Post"), 1);
}

TEST_F(Riders, AreFoundByQueriesThatAskForTriggers) {
  rider("Shot", Vec3(3, 0, 0), kShots, Vec3(0, 0, 10));
  steps(1);
  RayHit hit;
  ASSERT_TRUE(physics().segmentCast(Vec3(3, 0, -5), Vec3(3, 0, 5), hit, LayerMatrix::kAll, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Shot");
  EXPECT_FALSE(physics().segmentCast(Vec3(3, 0, -5), Vec3(3, 0, 5), hit, LayerMatrix::kAll, false));
  const auto found = physics().overlapSphere(Vec3(3, 0, 0.5f), 0.5f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject().name(), "Shot");
  EXPECT_TRUE(physics().overlapSphere(Vec3(3, 0, 0.5f), 0.5f, LayerMatrix::kAll, false).empty());
}

}  // namespace
}  // namespace hover::test
