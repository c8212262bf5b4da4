// Health and the health bar: repairs, barrels, bullets and fire zones, and the
// bar staying within 0 to 1 whatever the sum of changes.
#include <ostream>
#include <vector>

#include "HoverFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "CaseNames.hpp"

namespace hover::game::test {
namespace {

struct RepairCase {
  float health, fill;
  float healthAfter, fillAfter;
};
void PrintTo(const RepairCase& c, std::ostream* os) { *os << "health " << c.health << ", bar " << c.fill; }

class Repair : public HoverTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repair, AddsFivePointsUpToFullAndHalfABar) {
  const RepairCase c = GetParam();
  mission("Level2");
  hover->HoverCraft_Health = c.health;
  bar->setFillAmount(c.fill);
  Collider& kit = thing("RepairKit", "Repair_Kit");
  enter(kit);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, c.healthAfter);
  EXPECT_NEAR(bar->fillAmount(), c.fillAfter, 1e-6);
  EXPECT_TRUE(hover->HitEffect->activeSelf());
  EXPECT_FALSE(alive(kit));
}

INSTANTIATE_TEST_SUITE_P(Amounts, Repair,
                         ::testing::Values(RepairCase{7, 0.7f, 10, 1}, RepairCase{9.5f, 0.95f, 10, 1},
                                           RepairCase{10, 1, 10, 1},
                                           // the bar gains half even when health was full
                                           RepairCase{10, 0.3f, 10, 0.8f}, RepairCase{2, 0.2f, 7, 0.7f},
                                           RepairCase{0, 0, 5, 0.5f}, RepairCase{-0.5f, 0, 4.5f, 0.5f}),
                         [](const auto& info) { return hover::test::caseName("health", info.param.health, "bar", info.param.fill); });

// The bar after a series of contacts from a given fill.
enum class Hit { Barrel, Repair, Bullet, Exit, Mine, FireSecond };
struct BarCase {
  const char* name;
  float fill;
  std::vector<Hit> hits;
  float expected;
};

class BarClamp : public HoverTest, public ::testing::WithParamInterface<BarCase> {
 protected:
  void apply(Hit h) {
    switch (h) {
      case Hit::Barrel: enter(thing("Barrel", "barrel")); break;
      case Hit::Repair: enter(thing("Kit", "Repair_Kit")); break;
      case Hit::Bullet: enter(thing("Bullet", "Bullet")); break;
      case Hit::Exit: leave(thing("Zone", "Untagged")); break;
      case Hit::Mine: collide(thing("Mine", "Boom", false)); break;
      case Hit::FireSecond:
        if (!fire) fire = &thing("FireInjuryLow", "Untagged");
        stay(*fire, 50);
        break;
    }
  }
  Collider* fire = nullptr;
};

TEST_P(BarClamp, FillStopsAtEitherEnd) {
  const BarCase& c = GetParam();
  mission("Level3");
  bar->setFillAmount(c.fill);
  for (Hit h : c.hits) {
    apply(h);
    ASSERT_GE(bar->fillAmount(), 0.0f);
    ASSERT_LE(bar->fillAmount(), 1.0f);
  }
  EXPECT_NEAR(bar->fillAmount(), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, BarClamp,
    ::testing::Values(BarCase{"barrel_near_empty", 0.05f, {Hit::Barrel}, 0},
                      BarCase{"barrel_then_repair", 0.05f, {Hit::Barrel, Hit::Repair}, 0.5f},
                      BarCase{"repairs_past_full", 0.9f, {Hit::Repair, Hit::Repair}, 1},
                      BarCase{"full_then_hit", 1, {Hit::Repair, Hit::Barrel}, 0.9f},
                      BarCase{"bullets_with_exits", 0.15f, {Hit::Bullet, Hit::Exit, Hit::Bullet, Hit::Exit, Hit::Bullet}, 0},
                      BarCase{"mine_then_repair", 0.8f, {Hit::Mine, Hit::Repair}, 0.5f},
                      BarCase{"empty_bar_keeps_burning", 0.005f, {Hit::FireSecond, Hit::FireSecond}, 0},
                      BarCase{"ten_barrels", 1, std::vector<Hit>(12, Hit::Barrel), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverTest, BarrelAtZeroHealthStillLowersTheBarAndCounts) {
  mission("Level4");
  hover->HoverCraft_Health = 0;
  bar->setFillAmount(0.4f);
  Collider& barrel = thing("Barrel", "barrel");
  auto& mesh = barrel.gameObject().addComponent<MeshRenderer>();
  enter(barrel);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 0);
  EXPECT_NEAR(bar->fillAmount(), 0.3f, 1e-6);
  EXPECT_EQ(hover->CollisionCounter, 1);
  EXPECT_FALSE(mesh.enabled());
  EXPECT_EQ(events("vibrate"), 1);
  EXPECT_NE(world.findByName("CrashEffect(Clone)"), nullptr);
  // The barrel goes two seconds later.
  wait(1.9f);
  EXPECT_TRUE(alive(barrel));
  wait(0.2f);
  EXPECT_EQ(world.findByName("Barrel"), nullptr);
}

TEST_F(HoverTest, BarrelTakesAPointWhileAlive) {
  mission("Level4");
  hover->HoverCraft_Health = 0.5f;
  enter(thing("Barrel", "barrel"));
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, -0.5f);
}

TEST_F(HoverTest, BulletsLowerTheBarOnceUntilATriggerExit) {
  mission("Level5");
  Collider& first = thing("Bullet1", "Bullet");
  Collider& second = thing("Bullet2", "Bullet");
  enter(first);
  enter(second);
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-6);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 10);
  EXPECT_FALSE(alive(first));
  EXPECT_TRUE(alive(second));  // ignored, so not destroyed either
  leave(first);
  EXPECT_FALSE(hover->onlyonce);
  enter(second);
  EXPECT_NEAR(bar->fillAmount(), 0.8f, 1e-6);
  EXPECT_FALSE(alive(second));
}

// The same with real physics: the hull the size of the hovercraft's on a
// body, two bullet-sized trigger balls shot at it at an enemy gun's force. The
// first is destroyed on its hit and, destroyed, owes no exit; the second is
// ignored, passes through and leaves, and its exit ends the hit.
TEST_F(HoverTest, TwoRealBulletsThroughTheHullLowerTheBarOnce) {
  mission("Level5");
  craftCollider->gameObject().getComponent<BoxCollider>()->setSize(Vec3(4, 1, 7));
  auto& body = craft->addComponent<Rigidbody>();
  body.setMass(5);
  body.setUseGravity(false);
  auto shoot = [&](const std::string& name) -> GameObject& {
    GameObject& b = world.create(name);
    b.setTag("Bullet");
    b.transform().setPosition(Vec3(0, 7, 0));
    b.addComponent<SphereCollider>().setRadius(0.1f);
    b.getComponent<SphereCollider>()->setIsTrigger(true);
    auto& rb = b.addComponent<Rigidbody>();
    rb.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    rb.addForce(Vec3(0, -7000, 0));
    return b;
  };
  Ref<GameObject> first(shoot("Bullet1"));
  wait(0.2f);
  EXPECT_FALSE(first);
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-6);
  EXPECT_TRUE(hover->onlyonce);
  Ref<GameObject> second(shoot("Bullet2"));
  wait(0.2f);
  ASSERT_TRUE(second);
  EXPECT_LT(second->transform().position().y, -5.0f);  // through and out
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-6);
  EXPECT_FALSE(hover->onlyonce);
}

// A second of contact with each kind of fire zone, by scene.
struct FireCase {
  const char* scene;
  const char* zone;
  float health;
  float healthAfter;
  float fillLoss;
  bool overlay;     // hit overlay and IsTriggeredToFire
  bool driveForce;  // drive set to 500 and the zone destroyed 2 s later
};
void PrintTo(const FireCase& c, std::ostream* os) { *os << c.scene << " " << c.zone << " at health " << c.health; }

class FireZones : public HoverTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireZones, BurnPerPhysicsStep) {
  const FireCase c = GetParam();
  mission(c.scene);
  auto& boat = peer<BoatController>();
  hover->HoverCraft_Health = c.health;
  Collider& zone = thing(c.zone, "Untagged");
  stay(zone, 50);  // one second of 0.02 s steps
  EXPECT_NEAR(hover->HoverCraft_Health, c.healthAfter, 1e-4);
  EXPECT_NEAR(bar->fillAmount(), 1 - c.fillLoss, 1e-4);
  EXPECT_EQ(hover->IsTriggeredToFire, c.overlay);
  // Read before a frame: the drive's own physics step eases it back at rest.
  EXPECT_FLOAT_EQ(boat.accel, c.driveForce ? 500.0f : 0.0f);
  frame();
  EXPECT_EQ(fadeIn->activeSelf(), c.overlay);
  wait(2.0f);
  EXPECT_EQ(world.findByName(c.zone) == nullptr, c.driveForce);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FireZones,
    ::testing::Values(FireCase{"Level5", "FirstFire", 10, 9.55f, 0.045f, false, true},
                      FireCase{"Level6", "FirstFire_2", 10, 9.55f, 0.045f, false, true},
                      // no floor in these two missions
                      FireCase{"Level5", "FirstFire", 0, -0.45f, 0.045f, false, true},
                      FireCase{"Level3", "FirstFire", 10, 9.65f, 0.035f, true, false},
                      // held at zero, while the bar still falls
                      FireCase{"Level3", "FirstFire", 0, 0, 0.035f, true, false},
                      FireCase{"Level3", "FireInjuryLow", 10, 9.9f, 0.01f, true, false},
                      FireCase{"Level6", "FireInjuryLow", 10, 9.9f, 0.01f, true, false},
                      FireCase{"Level1", "FirstFire", 10, 10, 0, false, false},
                      FireCase{"Level4", "FireInjuryLow", 10, 10, 0, false, false}),
    [](const auto& info) { return hover::test::caseName(info.param.scene, info.param.zone, "health", info.param.health); });

TEST_F(HoverTest, FireThatStopsAtZeroEndsAtMostOneStepBelow) {
  mission("Level3");
  hover->HoverCraft_Health = 0.01f;
  stay(thing("FireInjuryLow", "Untagged"), 100);
  EXPECT_LE(hover->HoverCraft_Health, 0.0f);
  EXPECT_GT(hover->HoverCraft_Health, -0.1f * Time::kFixedStep);
}

}  // namespace
}  // namespace hover::game::test
