// Overlap queries and explosions built on them.
#include "PhysicsFixture.hpp"
#include "CaseNames.hpp"

#include <tuple>

namespace hover::test {
namespace {

class Queries : public PhysicsTest {
 protected:
  std::vector<std::string> names(const std::vector<Ref<Collider>>& found) {
    std::vector<std::string> out;
    // Keeps the order of the result, so tests can check the order as well as the contents.
    for (const auto& c : found) out.push_back(c->gameObject().name());
    return out;
  }
};

TEST_F(Queries, OverlapSphereFindsCollidersInsideInCreationOrder) {
  box("Near", Vec3(1.2f, 0, 0), Vec3(1), false);
  sphere("Body", Vec3(0, 1, 0));
  box("Far", Vec3(5, 0, 0), Vec3(1), false);
  GameObject& zone = box("Zone", Vec3(-1, 0, 0), Vec3(0.5f), false);
  zone.getComponent<Collider>()->setIsTrigger(true);
  // The surfaces come within 0.7 (Near), 0.5 (Body) and 0.75 (Zone) of the origin, though Near's
  // centre lies outside the sphere. Far begins at 4.5. Triggers are included by default.
  EXPECT_EQ(names(physics().overlapSphere(Vec3(0), 1.0f)), (std::vector<std::string>{"Near", "Body", "Zone"}));
  EXPECT_EQ(names(physics().overlapSphere(Vec3(0), 1.0f, LayerMatrix::kAll, false)),
            (std::vector<std::string>{"Near", "Body"}));
  world.findByName("Near")->setLayer(3);
  steps(1);
  // The mask has one bit per layer: 1u << 3 keeps layer 3, where Near now is, and drops the others
  // on layer 0.
  EXPECT_EQ(names(physics().overlapSphere(Vec3(0), 1.0f, 1u << 3)), std::vector<std::string>{"Near"});
  EXPECT_TRUE(physics().overlapSphere(Vec3(0), 0.0f).empty());
}

TEST_F(Queries, OverlapSphereSeesEachColliderOfACompoundBody) {
  GameObject& cart = world.create("Cart");
  cart.addComponent<Rigidbody>().setUseGravity(false);
  for (const char* name : {"Left", "Right"}) {
    GameObject& part = world.create(name);
    // The parts have no Rigidbody of their own, so their colliders belong to the cart's body; the
    // query must still name the part, not the cart.
    part.transform().setParent(&cart.transform());
    part.transform().setLocalPosition(Vec3(name[0] == 'L' ? -2.0f : 2.0f, 0, 0));
    part.addComponent<SphereCollider>();
  }
  // Left is 4 m from this centre: finding one part must not bring in the rest of the body.
  EXPECT_EQ(names(physics().overlapSphere(Vec3(2, 0, 0), 0.6f)), std::vector<std::string>{"Right"});
  EXPECT_EQ(names(physics().overlapSphere(Vec3(0), 2.0f)), (std::vector<std::string>{"Left", "Right"}));
}

struct FalloffCase {
  float distance;  // from the centre, in radii
  float push;      // fraction of the full push
};
class ExplosionFalloff : public Queries, public ::testing::WithParamInterface<FalloffCase> {};

TEST_P(ExplosionFalloff, FallsLinearlyToZeroAtTheRadius) {
  const auto c = GetParam();
  // The blast radius below is 10, so 0.25 radii puts the ball at x = 2.5, where it should get 100
  // * 0.75 = 75 m/s.
  GameObject& go = sphere("Ball", Vec3(c.distance * 10, 0, 0));
  auto rb = go.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  steps(1);
  rb->addExplosionForce(100, Vec3(0), 10, 0, ForceMode::VelocityChange);
  const Vec3 expected = c.distance > 0 ? Vec3(100 * c.push, 0, 0) : Vec3(0, 100, 0);  // at the centre: up
  EXPECT_NEAR(distance(rb->velocity(), expected), 0.0f, 1e-3f) << rb->velocity().x;
}

// At exactly one radius the push is 0 although the ball's surface is half a metre nearer, so the
// distance is taken to the body's position, not to its surface. Beyond the radius the push must
// stay 0 and not turn into a pull.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionFalloff,
                         ::testing::Values(FalloffCase{0, 1}, FalloffCase{0.25f, 0.75f}, FalloffCase{0.5f, 0.5f},
                                           FalloffCase{1, 0}, FalloffCase{1.5f, 0}),
                         [](const auto& info) { return hover::test::caseName("radii", info.param.distance); });

TEST_F(Queries, AnExplosionPushesEachBodyOnceHoweverManyCollidersItHas) {
  GameObject& cart = world.create("Cart");
  cart.transform().setPosition(Vec3(4, 0, 0));
  auto& rb = cart.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  for (float z : {-0.5f, 0.5f}) {
    GameObject& part = world.create("Part");
    part.transform().setParent(&cart.transform());
    part.transform().setLocalPosition(Vec3(0, 0, z));
    part.addComponent<SphereCollider>().setRadius(0.4f);
  }
  steps(1);
  const auto found = physics().overlapSphere(Vec3(0), 8);
  // Both colliders must be found, or the loop would call the body once and prove nothing.
  ASSERT_EQ(found.size(), 2u);
  for (const auto& c : found)
    if (auto body = c->attachedRigidbody()) body->addExplosionForce(100, Vec3(0), 8, 0, ForceMode::VelocityChange);
  // At 4 m of 8 the push is 100 * (1 - 4/8) = 50. The loop calls the body twice with the same
  // explosion in one step; if both counted, the speed would be 100.
  EXPECT_NEAR(rb.velocity().x, 50.0f, 1e-3f);
  steps(1);  // the next step's explosion is a new one; the cart is now 5 m out
  rb.addExplosionForce(100, Vec3(0), 8, 0, ForceMode::VelocityChange);
  // The arguments are the same as before, but a step has passed, so this push counts: 100 * (1 -
  // 5/8) = 37.5 on top of 50.
  EXPECT_NEAR(rb.velocity().x, 50.0f + 100 * (1 - 5.0f / 8), 1e-3f);
}

TEST_F(Queries, UpwardsModifierLiftsThePush) {
  GameObject& go = sphere("Ball", Vec3(5, 0, 0));
  auto rb = go.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  // The modifier of 5 lowers the point the push comes from, which sets its direction only. The
  // strength is 10 * (1 - 5/10) = 5; measured from the lowered point, 7.07 m away, it would be
  // about 2.9.
  rb->addExplosionForce(10, Vec3(0), 10, 5, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, rb->velocity().y, 1e-4f);  // from (0, -5, 0): 45 degrees up
  EXPECT_NEAR(magnitude(rb->velocity()), 5.0f, 1e-4f);     // falloff by the true distance
}

TEST_F(Queries, SegmentCastFindsTheNearestSolidCollider) {
  box("Wall", Vec3(5, 0, 0), Vec3(1), false);
  box("Back", Vec3(8, 0, 0), Vec3(1), false);
  GameObject& zone = box("Zone", Vec3(2, 0, 0), Vec3(1), false);
  zone.getComponent<Collider>()->setIsTrigger(true);
  RayHit hit;
  // The zone at x = 1.5 to 2.5 comes first on the way, but triggers are skipped unless asked for,
  // so the wall's near face at 4.5 is hit.
  ASSERT_TRUE(physics().segmentCast(Vec3(0), Vec3(10, 0, 0), hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  ASSERT_TRUE(physics().segmentCast(Vec3(0), Vec3(10, 0, 0), hit, LayerMatrix::kAll, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  // The segment ends at x = 3, past the trigger and short of the wall.
  EXPECT_FALSE(physics().segmentCast(Vec3(0), Vec3(3, 0, 0), hit));
}

// A body's parts may sit on different layers: the cast looks at each part's
// own layer, never skipping a body for the layer of one part.
TEST_F(Queries, SegmentCastMasksEachPartOfACompoundBodyByItsLayer) {
  GameObject& cart = world.create("Cart");
  cart.addComponent<Rigidbody>().setUseGravity(false);
  // The part in front and the part behind it belong to one body but sit on layers 0 and 3, so a
  // mask for layer 3 must let the cast through the first and on to the second.
  for (const auto& [name, x, layer] : {std::tuple{"Near", 3.0f, 0}, std::tuple{"Far", 6.0f, 3}}) {
    GameObject& part = world.create(name);
    part.transform().setParent(&cart.transform());
    part.transform().setLocalPosition(Vec3(x, 0, 0));
    part.addComponent<SphereCollider>();
    part.setLayer(layer);
  }
  steps(1);
  struct Case {
    std::uint32_t mask;
    const char* hit;  // null: nothing hit
  };
  for (const Case& c : {Case{LayerMatrix::kAll, "Near"}, Case{1u << 3, "Far"}, Case{1u << 0, "Near"}, Case{1u << 5, nullptr}}) {
    RayHit hit;
    const bool found = physics().segmentCast(Vec3(0, 0, 0), Vec3(10, 0, 0), hit, c.mask);
    // The hit is read only when the cast found something; a miss is compared as the word
    // "nothing".
    EXPECT_EQ(found ? hit.collider->gameObject().name() : "nothing", c.hit ? c.hit : "nothing") << "mask " << c.mask;
  }
}

// A body looking out of its own hull sees past every part of it (the hull and
// the bow ahead of it), and nothing else: another body and a wall are hit.
TEST_F(Queries, SegmentCastLooksPastTheGivenBodyOnly) {
  GameObject& hull = box("Hull", Vec3(0), Vec3(2));
  hull.getComponent<Rigidbody>()->setUseGravity(false);
  GameObject& bow = world.create("Bow");
  // Without a Rigidbody of its own the bow becomes part of the hull's body, though a gap of 1 m
  // separates the two shapes.
  bow.transform().setParent(&hull.transform());
  bow.transform().setLocalPosition(Vec3(2.5f, 0, 0));
  bow.addComponent<SphereCollider>().setRadius(0.5f);
  box("Other", Vec3(5, 0, 0)).getComponent<Rigidbody>()->setUseGravity(false);
  box("Wall", Vec3(8, 0, 0), Vec3(1), false);
  const Rigidbody* own = hull.getComponent<Rigidbody>().get();
  struct Case {
    Vec3 from;
    const Rigidbody* lookPast;
    const char* hit;
  };
  // Along x the hull spans -1 to 1, the bow 2 to 3, the other body 4.5 to 5.5 and the wall 7.5 to
  // 8.5. From -3 the cast meets the hull, or the other body once hull and bow are looked past.
  // From 1.5, in the gap, it meets the bow. From 6 the wall is next, which shows that static
  // colliders are still hit when a body is given.
  for (const Case& c : {Case{Vec3(-3, 0, 0), nullptr, "Hull"}, Case{Vec3(-3, 0, 0), own, "Other"},
                        Case{Vec3(1.5f, 0, 0), nullptr, "Bow"}, Case{Vec3(6, 0, 0), own, "Wall"}}) {
    RayHit hit;
    ASSERT_TRUE(physics().segmentCast(c.from, c.from + Vec3(10, 0, 0), hit, LayerMatrix::kAll, false, c.lookPast));
    EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << "from x " << c.from.x << (c.lookPast ? ", looking past the hull" : "");
  }
}

}  // namespace
}  // namespace hover::test
