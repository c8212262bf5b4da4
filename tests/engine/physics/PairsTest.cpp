// Piles of colliders at one point: the pairs kept stay bounded, static ones
// never pair, and pairs leave with their colliders however many there are.
#include "PhysicsFixture.hpp"
#include "engine/physics/Crowding.hpp"

namespace hover::test {
namespace {

constexpr int kEach = PhysicsWorld::kPairsEach;

std::size_t allPairs(int n) { return static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2; }

class Pairs : public PhysicsTest {
 protected:
  // n weightless boxes at the origin, in creation order.
  std::vector<GameObject*> pile(int n) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject& go = box("Box" + std::to_string(i), Vec3(0));
      go.getComponent<Rigidbody>()->setUseGravity(false);
      out.push_back(&go);
    }
    return out;
  }
};

TEST_F(Pairs, StaticCollidersAtOnePointNeverPair) {
  for (int i = 0; i < 300; ++i) box("Prop" + std::to_string(i), Vec3(0), Vec3(1), false);
  steps(3);
  EXPECT_EQ(physics().overlapPairCount(), 0u);
  EXPECT_EQ(physics().contactPairCount(), 0u);
}

struct PileCase {
  int bodies;
  bool complete;  // every two of them are a pair
};

class PairsInAPile : public Pairs, public ::testing::WithParamInterface<PileCase> {};

TEST_P(PairsInAPile, AreBoundedByTheLimitOfEachObject) {
  const int n = GetParam().bodies;
  pile(n);
  steps(1);
  const std::size_t overlaps = physics().overlapPairCount();
  EXPECT_LE(overlaps, static_cast<std::size_t>(n) * kEach);
  EXPECT_EQ(overlaps == allPairs(n), GetParam().complete) << overlaps << " of " << allPairs(n);
  // Every kept pair of boxes at one point touches.
  EXPECT_EQ(physics().contactPairCount(), overlaps);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PairsInAPile,
                         ::testing::Values(PileCase{kEach + 1, true},   // each has exactly the limit
                                           PileCase{kEach + 2, false},  // one more than each may keep
                                           PileCase{8 * kEach, false}),
                         [](const auto& info) { return std::to_string(info.param.bodies) + "Bodies"; });

TEST_F(Pairs, CheckCountsCollidersOverlappingMoreThanTheLimit) {
  const auto exact = pile(kEach + 1);  // each overlaps exactly the limit of others
  EXPECT_EQ(countCrowded(exact, kEach), 0u);
  EXPECT_EQ(crowdingWarning("scenes/Pile.json", exact), "");
  auto more = exact;
  more.push_back(&box("Extra", Vec3(0.5f, 0, 0)));
  EXPECT_EQ(countCrowded(more, kEach), more.size());
  EXPECT_NE(crowdingWarning("scenes/Pile.json", more).find("scenes/Pile.json: at least 34 colliders"), std::string::npos);
  GameObject& apart = box("Apart", Vec3(10, 0, 0));
  EXPECT_EQ(countCrowded({&apart, exact[0]}, kEach), 0u);
}

TEST_F(Pairs, ThoseOfRemovedBodiesAreFreedForTheOthers) {
  const auto all = pile(4 * kEach);
  steps(1);
  // Every third one stays: most of them are full, with few pairs among themselves.
  std::vector<GameObject*> keep;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i % 3 == 0 && keep.size() < kEach + 1) keep.push_back(all[i]);
    else world.destroy(*all[i]);
  }
  world.flushDestroys();
  // Together again far away: each keeps only its pairs with the others.
  for (GameObject* go : keep) go->transform().setPosition(Vec3(100, 0, 0));
  steps(1);
  EXPECT_EQ(physics().overlapPairCount(), allPairs(kEach + 1));
  EXPECT_EQ(physics().contactPairCount(), allPairs(kEach + 1));
}

TEST_F(Pairs, LeaveWithTheirCollidersAtScale) {
  GameObject& ground = floor();
  listen(ground, "floor");
  std::vector<GameObject*> crates;
  for (int i = 0; i < 400; ++i)
    crates.push_back(&box("Crate" + std::to_string(i), Vec3((i % 20) * 1.5f - 15, 0.5f, (i / 20) * 1.5f - 15)));
  steps(5);
  ASSERT_EQ(physics().contactPairCount(), crates.size());
  take();
  // Switched off, so each owes its exit (a destroyed one would leave silently).
  for (std::size_t i = 0; i < crates.size(); i += 2) crates[i]->setActive(false);
  const auto exits = take();
  EXPECT_EQ(exits.size(), crates.size() / 2);
  EXPECT_EQ(count(exits, "floor:collisionExit:Crate0"), 1);
  EXPECT_EQ(physics().contactPairCount(), crates.size() / 2);
  steps(1);
  const auto lines = take();
  EXPECT_EQ(lines.size(), crates.size() / 2);
  EXPECT_EQ(count(lines, "floor:collisionStay:Crate1"), 1);
  EXPECT_EQ(count(lines, "floor:collisionStay:Crate2"), 0);
  // The floor leaving ends every pair left, each with its exit to the crate.
  for (std::size_t i = 1; i < crates.size(); i += 2) listen(*crates[i], "crate");
  ground.setActive(false);
  EXPECT_EQ(count(take(), "crate:collisionExit:Floor"), static_cast<int>(crates.size() / 2));
  EXPECT_EQ(physics().contactPairCount(), 0u);
}

}  // namespace
}  // namespace hover::test
