// Triggers and collisions as the step reports them: sequences, who hears,
// and the exits owed when a collider leaves while touching.
#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

class Contacts : public PhysicsTest {
 protected:
  // A static trigger box of 2 m around the origin.
  GameObject& zone() {
    GameObject& z = box("Zone", Vec3(0), Vec3(2), false);
    z.getComponent<BoxCollider>()->setIsTrigger(true);
    return z;
  }
  // A weightless ball moving along x through the zone at 5 m/s.
  GameObject& ballThrough() {
    GameObject& b = sphere("Ball", Vec3(-3, 0, 0), 0.25f);
    auto rb = b.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity(Vec3(5, 0, 0));
    return b;
  }
};

TEST_F(Contacts, TriggerEntersOnceStaysEveryStepAndExitsOnce) {
  listen(zone(), "zone");
  listen(ballThrough(), "ball");
  int stepsInside = 0;
  std::vector<std::string> all;
  for (int i = 0; i < 70; ++i) {
    steps(1);
    const auto lines = take();
    stepsInside += count(lines, "zone:triggerStay:Ball");
    EXPECT_EQ(count(lines, "zone:triggerStay:Ball"), count(lines, "ball:triggerStay:Zone"));
    all.insert(all.end(), lines.begin(), lines.end());
  }
  EXPECT_EQ(count(all, "zone:triggerEnter:Ball"), 1);
  EXPECT_EQ(count(all, "ball:triggerEnter:Zone"), 1);
  EXPECT_EQ(count(all, "zone:triggerExit:Ball"), 1);
  EXPECT_EQ(count(all, "ball:triggerExit:Zone"), 1);
  // 2.5 m of travel at 0.1 m per step overlap the zone: 25 steps, the first an enter.
  EXPECT_NEAR(stepsInside, 24, 1);
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all.front(), "zone:triggerEnter:Ball");
  EXPECT_EQ(all.back(), "ball:triggerExit:Zone");
}

// Leaving while touching: switching off tells the other side at once; being
// destroyed (the object or the collider alone) tells it nothing, so a trigger
// that a projectile dies in never hears it leave.
enum class Leave { Destroy, DestroyCollider, Deactivate, DisableCollider };
struct LeaveCase {
  Leave way;
  bool exitOwed;
};
constexpr const char* kLeaveNames[] = {"Destroy", "DestroyCollider", "Deactivate", "DisableCollider"};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << kLeaveNames[static_cast<int>(c.way)]; }

class ContactsLeaving : public Contacts, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ContactsLeaving, TheOtherSideHearsAtOnceUnlessDestroyed) {
  listen(zone(), "zone");
  GameObject& ball = ballThrough();
  steps(25);  // well inside
  ASSERT_GT(count(take(), "zone:triggerStay:Ball"), 0);
  switch (GetParam().way) {
    case Leave::Destroy: world.destroy(ball); break;
    case Leave::DestroyCollider: world.destroy(*ball.getComponent<SphereCollider>()); break;
    case Leave::Deactivate: ball.setActive(false); break;
    case Leave::DisableCollider: ball.getComponent<SphereCollider>()->setEnabled(false); break;
  }
  world.flushDestroys();
  const std::vector<std::string> exit{"zone:triggerExit:Ball"};
  EXPECT_EQ(take(), GetParam().exitOwed ? exit : std::vector<std::string>{});
  steps(5);
  EXPECT_TRUE(take().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactsLeaving,
                         ::testing::Values(LeaveCase{Leave::Destroy, false}, LeaveCase{Leave::DestroyCollider, false},
                                           LeaveCase{Leave::Deactivate, true}, LeaveCase{Leave::DisableCollider, true}),
                         [](const auto& info) { return std::string(kLeaveNames[static_cast<int>(info.param.way)]); });

// A kinematic body driven by its transform keeps a box that reaches ahead of it in Bullet's
// tree; what it meets is still what its shape touches, step by step.
struct DrivenCase {
  const char* name;
  float perStep;  // metres along x
  float gap;      // between the ball's path and the zone's side along z
  int enterStep, exitStep;  // 0 when never
};
void PrintTo(const DrivenCase& c, std::ostream* os) { *os << c.name; }

class DrivenKinematic : public Contacts, public ::testing::WithParamInterface<DrivenCase> {};

TEST_P(DrivenKinematic, MeetsATriggerWhileItsShapeOverlaps) {
  const DrivenCase& c = GetParam();
  listen(zone(), "zone");
  // The ball's centre runs 1 + 0.25 + gap from the zone's middle: it overlaps while |x| < 1.25.
  GameObject& ball = sphere("Ball", Vec3(-3, 0, 1.25f + c.gap), 0.25f);
  ball.getComponent<Rigidbody>()->setIsKinematic(true);
  int entered = 0, exited = 0;
  for (int step = 1; step <= 80; ++step) {
    ball.transform().translate(Vec3(c.perStep, 0, 0));
    steps(1);
    const auto lines = take();
    if (count(lines, "zone:triggerEnter:Ball") > 0) entered = step;
    if (count(lines, "zone:triggerExit:Ball") > 0) exited = step;
  }
  EXPECT_EQ(entered, c.enterStep);
  EXPECT_EQ(exited, c.exitStep);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, DrivenKinematic,
    // From x = -3: overlapping from the first step past x = -1.25, apart from the first at 1.25.
    ::testing::Values(DrivenCase{"SlowThrough", 0.1f, -0.5f, 18, 43}, DrivenCase{"FastThrough", 0.7f, -0.5f, 3, 7},
                      DrivenCase{"PassingCloseMeetsNothing", 0.1f, 0.1f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, TriggersMeetWhenEitherHasABody) {
  listen(zone(), "zone");
  GameObject& kinematicTrigger = box("Carrier", Vec3(-3, 0, 0), Vec3(0.5f));
  kinematicTrigger.getComponent<BoxCollider>()->setIsTrigger(true);
  kinematicTrigger.getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject& staticTrigger = box("Marker", Vec3(-3, 0, 0), Vec3(0.5f), false);
  staticTrigger.getComponent<BoxCollider>()->setIsTrigger(true);
  for (int i = 0; i < 30; ++i) {
    kinematicTrigger.transform().translate(Vec3(0.1f, 0, 0));
    staticTrigger.transform().translate(Vec3(0.1f, 0, 0));  // moved by its transform only
    steps(1);
  }
  const auto lines = take();
  EXPECT_EQ(count(lines, "zone:triggerEnter:Carrier"), 1);
  EXPECT_EQ(count(lines, "zone:triggerEnter:Marker"), 0);
}

TEST_F(Contacts, ATriggerMovedByItsTransformMeetsSleepingBodies) {
  GameObject& buoy = sphere("Buoy", Vec3(0));
  auto rb = buoy.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  listen(buoy, "buoy");
  GameObject& sweep = box("Sweep", Vec3(-3, 0, 0), Vec3(1), false);
  sweep.getComponent<Collider>()->setIsTrigger(true);
  steps(1);
  rb->sleep();
  for (int i = 0; i < 60; ++i) {
    sweep.transform().translate(Vec3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_TRUE(rb->isSleeping());
  const auto lines = take();
  EXPECT_EQ(count(lines, "buoy:triggerEnter:Sweep"), 1);
  EXPECT_EQ(count(lines, "buoy:triggerExit:Sweep"), 1);
}

TEST_F(Contacts, StaticTriggerAndStaticSolidDoNotMeet) {
  listen(zone(), "zone");
  box("Rock", Vec3(0.5f, 0, 0), Vec3(1), false);
  steps(5);
  EXPECT_TRUE(take().empty());
}

TEST_F(Contacts, ReachEveryComponentOfActiveObjectsEnabledOrNot) {
  GameObject& z = zone();
  listen(z, "on");
  listen(z, "off").setEnabled(false);
  GameObject& idle = box("Idle", Vec3(3, 0, 0), Vec3(0.5f));
  idle.getComponent<Rigidbody>()->setUseGravity(false);
  GameObject& ball = ballThrough();
  listen(ball, "ball");
  steps(25);
  auto lines = take();
  EXPECT_EQ(count(lines, "on:triggerEnter:Ball"), 1);
  EXPECT_EQ(count(lines, "off:triggerEnter:Ball"), 1);
  // The ball then hits the idle box; an inactive object hears nothing.
  idle.setActive(false);
  listen(idle, "idle");
  steps(60);
  lines = take();
  EXPECT_EQ(count(lines, "idle:collisionEnter:Ball"), 0);
  EXPECT_EQ(count(lines, "ball:collisionEnter:Idle"), 0);
}

TEST_F(Contacts, CollisionEnterCarriesTheOthersTagVelocityAndContacts) {
  GameObject& ground = floor();
  ground.setTag("Ground");
  auto& groundLog = listen(ground, "ground");
  GameObject& crate = box("Crate", Vec3(0, 1.5f, 0));
  crate.setTag("Crate");
  auto& crateLog = listen(crate, "crate");
  steps(60);
  auto lines = take();
  EXPECT_EQ(count(lines, "crate:collisionEnter:Floor"), 1);
  EXPECT_EQ(count(lines, "ground:collisionEnter:Crate"), 1);
  EXPECT_GT(count(lines, "crate:collisionStay:Floor"), 10);
  EXPECT_TRUE(crateLog.last.compareTag("Ground"));
  EXPECT_TRUE(groundLog.last.compareTag("Crate"));
  EXPECT_FALSE(crateLog.last.rigidbody);
  EXPECT_EQ(groundLog.last.rigidbody.get(), crate.getComponent<Rigidbody>().get());
  // Fell 1 m: about 4.4 m/s at impact, seen from the crate as the floor coming up.
  EXPECT_NEAR(crateLog.last.relativeVelocity.y, 4.4f, 0.3f);
  EXPECT_NEAR(groundLog.last.relativeVelocity.y, -4.4f, 0.3f);
  ASSERT_FALSE(crateLog.last.contacts.empty());
  EXPECT_NEAR(crateLog.last.contacts[0].normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(groundLog.last.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(crateLog.last.contacts[0].point.y, 0.0f, 0.05f);

  crate.getComponent<Rigidbody>()->teleport(Vec3(0, 5, 0));
  steps(2);
  lines = take();
  EXPECT_EQ(count(lines, "crate:collisionExit:Floor"), 1);
  EXPECT_EQ(count(lines, "ground:collisionExit:Crate"), 1);
}

TEST_F(Contacts, TheBodysObjectHearsOfItsChildColliders) {
  listen(zone(), "zone");
  GameObject& craft = world.create("Craft");
  craft.transform().setPosition(Vec3(-3, 0, 0));
  auto& rb = craft.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  listen(craft, "craft");
  GameObject& hull = world.create("Hull");
  hull.transform().setParent(&craft.transform(), false);
  hull.addComponent<SphereCollider>().setRadius(0.25f);
  listen(hull, "hull");
  rb.setVelocity(Vec3(5, 0, 0));
  steps(25);
  const auto lines = take();
  EXPECT_EQ(count(lines, "craft:triggerEnter:Zone"), 1);
  EXPECT_EQ(count(lines, "hull:triggerEnter:Zone"), 1);
  EXPECT_EQ(count(lines, "zone:triggerEnter:Hull"), 1);
}

TEST_F(Contacts, TriggerOnABodyMovesWithIt) {
  GameObject& crate = box("Crate", Vec3(-3, 0, 0), Vec3(0.5f), false);
  listen(crate, "crate");
  GameObject& boat = world.create("Boat");
  boat.transform().setPosition(Vec3(-6, 0, 0));
  auto& rb = boat.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  GameObject& catchZone = world.create("Catch");
  catchZone.transform().setParent(&boat.transform(), false);
  catchZone.addComponent<BoxCollider>().setIsTrigger(true);
  rb.setVelocity(Vec3(5, 0, 0));
  steps(40);
  const auto lines = take();
  EXPECT_EQ(count(lines, "crate:triggerEnter:Catch"), 1);
  EXPECT_EQ(count(lines, "crate:triggerExit:Catch"), 1);
}

TEST_F(Contacts, SendFunctionsRaiseContactsDirectly) {
  GameObject& a = box("A", Vec3(0), Vec3(1), false);
  GameObject& b = box("B", Vec3(100, 0, 0));
  b.setTag("Player");
  listen(a, "a");
  auto& bl = listen(b, "b");
  Collider& ca = *a.getComponent<Collider>();
  Collider& cb = *b.getComponent<Collider>();
  physics::sendTriggerEnter(ca, cb);
  physics::sendTriggerStay(ca, cb);
  physics::sendTriggerExit(ca, cb);
  physics::sendCollisionEnter(ca, cb, Vec3(0, 2, 0));
  EXPECT_EQ(take(), (std::vector<std::string>{"a:triggerEnter:B", "b:triggerEnter:A", "a:triggerStay:B",
                                              "b:triggerStay:A", "a:triggerExit:B", "b:triggerExit:A",
                                              "a:collisionEnter:B", "b:collisionEnter:A"}));
  EXPECT_EQ(bl.last.relativeVelocity, Vec3(0, -2, 0));
  b.setActive(false);
  physics::sendTriggerEnter(ca, cb);
  EXPECT_EQ(take(), std::vector<std::string>{"a:triggerEnter:B"});
}

// Disables the other collider on entering: the pair ends within the callback.
struct DisableOnEnter : Component {
  void onTriggerEnter(Collider& other) override { other.setEnabled(false); }
};

TEST_F(Contacts, AHandlerEndingThePairGetsItsExitAndNoStay) {
  GameObject& z = zone();
  z.addComponent<DisableOnEnter>();
  listen(z, "zone");
  listen(ballThrough(), "ball");
  steps(40);
  const auto lines = take();
  EXPECT_EQ(count(lines, "zone:triggerEnter:Ball"), 1);
  EXPECT_EQ(count(lines, "zone:triggerExit:Ball"), 1);
  EXPECT_EQ(count(lines, "zone:triggerStay:Ball"), 0);
}

}  // namespace
}  // namespace hover::test
