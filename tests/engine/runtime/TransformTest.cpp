// World values of a transform are kept between changes: every change of it or of
// an ancestor must show in its answers, which stay those of the chain of parents.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/host/Engine.hpp"

namespace hover {
namespace {

// The world values worked out from the chain of parents, with nothing kept.
Vec3 chainPosition(const Transform& t) {
  return t.parent() ? t.parent()->transformPoint(t.localPosition()) : t.localPosition();
}
Quat chainRotation(const Transform& t) {
  return t.parent() ? chainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vec3 chainScale(const Transform& t) {
  return t.parent() ? chainScale(*t.parent()) * t.localScale() : t.localScale();
}

// Top > Mid > Leaf, turned and scaled on the way, and Other beside them.
struct Chain {
  Chain() {
    mid.setParent(&top);
    leaf.setParent(&mid);
    top.setLocalPosition({1, 2, 3});
    top.setLocalEulerAngles({0, 30, 0});
    mid.setLocalPosition({0, 0, 4});
    mid.setLocalEulerAngles({10, 0, 0});
    mid.setLocalScale({2, 2, 2});
    leaf.setLocalPosition({0.5f, 0, 0});
    other.setLocalPosition({-7, 0, 0});
    other.setLocalEulerAngles({0, 0, 45});
    other.setLocalScale({1, 3, 1});
  }
  // The leaf's answers equal the chain's, bit for bit.
  void expectChainValues() const {
    EXPECT_EQ(leaf.position(), chainPosition(leaf));
    EXPECT_EQ(leaf.rotation(), chainRotation(leaf));
    EXPECT_EQ(leaf.lossyScale(), chainScale(leaf));
    EXPECT_EQ(mid.position(), chainPosition(mid));
  }

  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  World& world = engine->world();
  Transform& top = world.create("Top").transform();
  Transform& mid = world.create("Mid").transform();
  Transform& leaf = world.create("Leaf").transform();
  Transform& other = world.create("Other").transform();
};

class TransformCache : public ::testing::Test, protected Chain {};

TEST_F(TransformCache, EachChangeAboveOrAtTheLeafShowsInItsAnswers) {
  struct Case {
    const char* what;
    std::function<void(Chain&)> change;
    bool poseMoves;  // else the world pose is kept, up to rounding
  };
  const Case cases[] = {
      {"parent moved", [](Chain& f) { f.mid.setLocalPosition({0, 1, 4}); }, true},
      {"parent turned", [](Chain& f) { f.mid.setLocalEulerAngles({0, 0, 20}); }, true},
      {"parent scaled", [](Chain& f) { f.mid.setLocalScale({1, 5, 1}); }, true},
      {"grandparent turned", [](Chain& f) { f.top.rotate({0, 1, 0}, 90, Space::World); }, true},
      {"grandparent moved in world", [](Chain& f) { f.top.setPosition({9, 9, 9}); }, true},
      {"leaf moved", [](Chain& f) { f.leaf.translate({0, 0, 1}); }, true},
      {"reparented, world pose kept", [](Chain& f) { f.leaf.setParent(&f.other); }, false},
      {"reparented, local pose kept", [](Chain& f) { f.leaf.setParent(&f.other, false); }, true},
      {"parent reparented", [](Chain& f) { f.mid.setParent(&f.other, false); }, true},
      {"detached to the root", [](Chain& f) { f.leaf.setParent(nullptr, false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chain f;
    f.expectChainValues();  // fills the kept values
    const Vec3 position = f.leaf.position();
    const Quat rotation = f.leaf.rotation();
    const Vec3 scale = f.leaf.lossyScale();
    const std::uint64_t version = f.leaf.version();
    c.change(f);
    f.expectChainValues();
    EXPECT_NE(f.leaf.version(), version);
    if (c.poseMoves) {
      EXPECT_TRUE(f.leaf.position() != position || f.leaf.rotation() != rotation || f.leaf.lossyScale() != scale);
    }
  }
}

TEST_F(TransformCache, ManyPointsAtOnceAreThePointsOneByOne) {
  const std::vector<Vec3> local = {{0, 0, 0}, {1, -2, 0.5f}, {-3, 0.25f, 7}};
  for (const Transform* t : {&leaf, &mid, &top, &other}) {
    std::vector<Vec3> world(local.size());
    t->transformPoints(local, world);
    for (std::size_t i = 0; i < local.size(); ++i) EXPECT_EQ(world[i], t->transformPoint(local[i])) << i;
  }
}

TEST_F(TransformCache, VersionIsOwnCountPlusParentsVersion) {
  const std::uint64_t leafOwn = leaf.version() - mid.version();
  top.setLocalPosition({0, 0, 0});
  EXPECT_EQ(leaf.version() - mid.version(), leafOwn);  // an ancestor's change is the parent's
  leaf.setLocalPosition({0, 0, 0});
  EXPECT_EQ(leaf.version() - mid.version(), leafOwn + 1);
  const std::uint64_t before = leaf.version();
  mid.setSiblingIndex(0);  // reorders top's children: top counts a change
  EXPECT_EQ(leaf.version(), before + 1);
}

// Followers keep the version they last saw: a move under a parent that counts
// fewer changes than the old one must still give a version never seen before.
TEST_F(TransformCache, TheVersionGrowsWhenMovedUnderAParentThatCountsFewerChanges) {
  Transform& fresh = world.create("Fresh").transform();  // has counted no change
  std::uint64_t before = leaf.version();
  mid.setParent(&fresh, false);
  EXPECT_GT(leaf.version(), before) << "the parent moved under a fresh object";
  before = leaf.version();
  leaf.setParent(&world.create("Fresher").transform(), false);
  EXPECT_GT(leaf.version(), before) << "the object itself moved under a fresh object";
  before = leaf.version();
  leaf.setParent(nullptr, false);
  EXPECT_GT(leaf.version(), before) << "detached to the root";
}

TEST_F(TransformCache, AChildUnderAFreshParentStillSeesLaterChangesOfIt) {
  // The parent's values are kept before the child comes, and the child's after.
  Transform& late = world.create("Late").transform();
  late.setParent(&leaf, false);
  late.setLocalPosition({0, 1, 0});
  EXPECT_EQ(late.position(), chainPosition(late));
  top.setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(late.position(), chainPosition(late));
  EXPECT_EQ(late.rotation(), chainRotation(late));
  // A detached child keeps its world pose and no longer follows.
  late.setParent(nullptr);
  const Vec3 kept = late.position();
  top.setLocalPosition({50, 0, 0});
  EXPECT_EQ(late.position(), kept);
}

}  // namespace
}  // namespace hover
