// Joints: a hinge under load, a spring back to rest, a ragdoll chain settling,
// joints through their bodies' rebuilds and removal, jointed bodies kept from
// touching, and a jointed assembly the same bit for bit on two runs.
#include <cmath>
#include <tuple>

#include "PhysicsFixture.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Joint.hpp"

namespace hover::test {
namespace {

class Joints : public PhysicsTest {
 protected:
  template <class J>
  J& join(GameObject& on, GameObject* to, Vec3 anchor, Vec3 axis = Vec3(1, 0, 0)) {
    J& j = on.addComponent<J>();
    if (to) j.connectedBody = to->getComponent<Rigidbody>();
    j.anchor = anchor;
    j.axis = axis;
    return j;
  }
  // Degrees the object's x axis has turned about z from the world's x.
  static float turnAboutZ(const GameObject& go) {
    const Vec3 x = go.transform().rotation() * Vec3(1, 0, 0);
    return std::atan2(x.y, x.x) * 180.0f / kPi;
  }
};

// A 2 m plank hinged to the world at its left end about z: let go level, it
// swings down; with limits (-30 to 10 degrees) it stops at the lower one and
// stays there, its hinged end where it was.
struct HingeCase {
  bool useLimits;
  float restAngle;  // degrees about z, after settling
};
class HingeLoad : public Joints, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(HingeLoad, HoldsItsEndAndStopsAtItsLimit) {
  GameObject& plank = box("Plank", Vec3(1, 5, 0), Vec3(2, 0.2f, 0.2f));
  auto rb = plank.getComponent<Rigidbody>();
  rb->setMass(10);
  rb->setAngularDrag(2);  // so a free plank comes to rest hanging
  auto& hinge = join<HingeJoint>(plank, nullptr, Vec3(-1, 0, 0), Vec3(0, 0, 1));
  hinge.useLimits = GetParam().useLimits;
  hinge.minAngle = -30;
  hinge.maxAngle = 10;
  steps(1);
  ASSERT_TRUE(hinge.built());
  steps(400);
  const Vec3 end = plank.transform().transformPoint(Vec3(-1, 0, 0));
  EXPECT_NEAR(distance(end, Vec3(0, 5, 0)), 0.0f, 0.02f);
  if (GetParam().useLimits) {
    EXPECT_NEAR(turnAboutZ(plank), GetParam().restAngle, 1.5f);
    EXPECT_LT(magnitude(rb->angularVelocity()), 0.05f);
  } else {
    EXPECT_NEAR(turnAboutZ(plank), GetParam().restAngle, 10.0f);  // still swinging a little, hanging down
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, HingeLoad, ::testing::Values(HingeCase{true, -30}, HingeCase{false, -90}),
                         [](const auto& info) { return std::string(info.param.useLimits ? "Limited" : "Free"); });

// A body on a configurable joint with sliding y (a fork on its suspension) and
// a turning x, both sprung: pushed off its rest pose, it comes back to it.
TEST_F(Joints, ASpringBringsTheBodyBackToRest) {
  GameObject& frame = box("Frame", Vec3(0, 3, 0));
  frame.getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject& fork = box("Fork", Vec3(0, 2, 0), Vec3(0.2f, 1, 0.2f));
  auto rb = fork.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  auto& spring = join<ConfigurableJoint>(fork, &frame, Vec3(0, 0.5f, 0));
  spring.xMotion = spring.zMotion = JointMotion::Locked;
  spring.yMotion = JointMotion::Limited;
  spring.linearLimit = 0.4f;
  spring.angularXMotion = JointMotion::Free;
  spring.angularYMotion = spring.angularZMotion = JointMotion::Locked;
  spring.linearSpring = 400;
  spring.linearDamper = 20;
  spring.angularSpring = 100;
  spring.angularDamper = 5;
  steps(1);
  ASSERT_TRUE(spring.built());
  rb->addForce(Vec3(0, 3, 0), ForceMode::Impulse);
  rb->addTorque(Vec3(0.3f, 0, 0), ForceMode::Impulse);
  float highest = 0, turned = 0;
  for (int i = 0; i < 30; ++i) {
    steps(1);
    highest = std::max(highest, fork.transform().position().y);
    turned = std::max(turned, std::fabs(fork.transform().eulerAngles().x));
  }
  EXPECT_GT(highest, 2.05f);  // pushed up the slide
  EXPECT_LT(highest, 2.4f);   // within its limit
  EXPECT_GT(turned, 2.0f);
  steps(250);
  EXPECT_NEAR(fork.transform().position().y, 2.0f, 0.01f);
  EXPECT_NEAR(fork.transform().position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(magnitude(fork.transform().rotation() * Vec3(0, 1, 0) - Vec3(0, 1, 0)), 0.0f, 0.01f);
}

// Five capsules joined end to end by ball and limited configurable joints,
// dropped onto the floor: the chain comes to rest in one piece.
TEST_F(Joints, ARagdollChainSettlesInOnePiece) {
  floor();
  std::vector<GameObject*> links;
  for (int i = 0; i < 5; ++i) {
    GameObject& link = world.create("Link" + std::to_string(i));
    link.transform().setPosition(Vec3(0.6f * static_cast<float>(i), 3, 0));
    link.transform().setEulerAngles(Vec3(0, 0, 90));
    auto& c = link.addComponent<CapsuleCollider>();
    c.setRadius(0.1f);
    c.setHeight(0.6f);
    link.addComponent<Rigidbody>().setMass(2);
    links.push_back(&link);
  }
  for (int i = 1; i < 5; ++i) {
    const Vec3 anchor(0, 0.3f, 0);  // the capsule's end toward the previous link
    if (i % 2) {
      join<BallJoint>(*links[i], links[i - 1], anchor);
    } else {
      auto& hip = join<ConfigurableJoint>(*links[i], links[i - 1], anchor);
      hip.xMotion = hip.yMotion = hip.zMotion = JointMotion::Locked;
      hip.angularXMotion = hip.angularYMotion = hip.angularZMotion = JointMotion::Limited;
      hip.lowAngularXLimit = -40;
      hip.highAngularXLimit = 40;
      hip.angularYLimit = 30;
      hip.angularZLimit = 60;
    }
  }
  steps(400);
  for (int i = 1; i < 5; ++i) {
    const Vec3 mine = links[i]->transform().transformPoint(Vec3(0, 0.3f, 0));
    const Vec3 theirs = links[i - 1]->transform().transformPoint(Vec3(0, -0.3f, 0));
    EXPECT_LT(distance(mine, theirs), 0.02f) << "joint " << i;
  }
  for (GameObject* link : links) {
    EXPECT_LT(magnitude(link->getComponent<Rigidbody>()->velocity()), 0.05f) << link->name();
    EXPECT_LT(link->transform().position().y, 0.3f) << link->name();
  }
}

// A joint survives its body's rebuilds: kinematic and back, teleported, frozen.
TEST_F(Joints, SurvivesItsBodysRebuilds) {
  GameObject& carrier = box("Carrier", Vec3(0, 5, 0));
  auto crb = carrier.getComponent<Rigidbody>();
  crb->setUseGravity(false);
  GameObject& load = box("Load", Vec3(0, 3.5f, 0), Vec3(0.5f));
  auto& rope = join<BallJoint>(load, &carrier, Vec3(0, 1.5f, 0));
  steps(1);
  ASSERT_TRUE(rope.built());
  auto held = [&] { return distance(load.transform().transformPoint(Vec3(0, 1.5f, 0)), carrier.transform().position()); };

  crb->setIsKinematic(true);
  for (int i = 0; i < 50; ++i) {
    carrier.transform().translate(Vec3(0.05f, 0, 0));
    steps(1);
  }
  EXPECT_TRUE(rope.built());
  EXPECT_LT(held(), 0.05f);  // stretched a little while dragged
  EXPECT_GT(load.transform().position().x, 1.0f);  // dragged along by the kinematic carrier

  crb->setIsKinematic(false);
  crb->setConstraints(RigidbodyConstraints::FreezeRotation);
  load.getComponent<Rigidbody>()->teleport(Vec3(2.5f, 3.5f, 0));
  steps(100);
  EXPECT_TRUE(rope.built());
  EXPECT_LT(held(), 0.02f);
}

// Switched off, a body holds its joints out; back, they hold again. Destroyed,
// it takes every joint on it or connected to it.
TEST_F(Joints, GoWithEitherBody) {
  GameObject& a = box("A", Vec3(0, 5, 0));
  a.getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject& b = box("B", Vec3(0, 3.5f, 0), Vec3(0.5f));
  GameObject& c = box("C", Vec3(0, 2, 0), Vec3(0.5f));
  auto& upper = join<BallJoint>(b, &a, Vec3(0, 1.5f, 0));
  auto& lower = join<BallJoint>(c, &b, Vec3(0, 1.5f, 0));
  steps(1);
  ASSERT_TRUE(upper.built() && lower.built());
  a.getComponent<Rigidbody>()->setEnabled(false);
  steps(1);
  EXPECT_FALSE(upper.built());
  EXPECT_TRUE(lower.built());
  a.getComponent<Rigidbody>()->setEnabled(true);
  steps(1);
  EXPECT_TRUE(upper.built());

  Ref<Joint> upperRef(upper), lowerRef(lower);
  world.destroy(b);
  steps(1);
  EXPECT_FALSE(upperRef);  // on B
  EXPECT_FALSE(lowerRef);  // connected to B
  EXPECT_TRUE(c.getComponent<Rigidbody>());
}

// Two boxes that overlap where they are joined: they do not push each other
// apart, nor does a trigger on one see the other, unless the joint lets them
// collide; once the joint goes they touch again.
class JoinedBodies : public Joints, public ::testing::WithParamInterface<bool> {};

TEST_P(JoinedBodies, TouchOnlyWhenTheJointLetsThem) {
  GameObject& a = box("A", Vec3(0, 5, 0));
  a.getComponent<Rigidbody>()->setUseGravity(false);
  GameObject& b = box("B", Vec3(0.8f, 5, 0));
  b.getComponent<Rigidbody>()->setUseGravity(false);
  GameObject& sensor = world.create("Sensor");
  sensor.transform().setParent(&a.transform(), false);
  sensor.addComponent<BoxCollider>().setIsTrigger(true);
  listen(a, "a");
  auto& joint = join<BallJoint>(b, &a, Vec3(-0.4f, 0, 0));
  joint.enableCollision = GetParam();
  steps(20);
  auto touched = [&](const std::vector<std::string>& lines, const char* kind) {
    return count(lines, std::string("a:") + kind + "Enter:B") + count(lines, std::string("a:") + kind + "Stay:B") > 0;
  };
  auto lines = take();
  EXPECT_EQ(touched(lines, "collision"), GetParam());
  EXPECT_EQ(touched(lines, "trigger"), GetParam());
  if (GetParam()) return;
  EXPECT_NEAR(distance(a.transform().position(), b.transform().position()), 0.8f, 0.01f);
  world.destroy(joint);
  steps(5);
  lines = take();
  EXPECT_TRUE(touched(lines, "collision"));
  EXPECT_TRUE(touched(lines, "trigger"));
}

INSTANTIATE_TEST_SUITE_P(Collision, JoinedBodies, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Enabled" : "Disabled"); });

// A bike-like assembly: a body, a sprung fork, two wheels on hinges, a rider
// chain on ball joints, driven over a floor with a bump.
std::vector<std::uint32_t> rideAssembly() {
  TypeRegistry types;
  registerRuntimeTypes(types);
  registerPhysicsTypes(types);
  Engine engine(EngineOptions{.seed = 7, .types = &types});
  World& world = engine.world();
  auto part = [&](const std::string& name, Vec3 at, Vec3 size, float mass) -> GameObject& {
    GameObject& go = world.create(name);
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>().setSize(size);
    go.addComponent<Rigidbody>().setMass(mass);
    return go;
  };
  GameObject& ground = world.create("Floor");
  ground.transform().setPosition(Vec3(0, -0.5f, 0));
  ground.addComponent<BoxCollider>().setSize(Vec3(200, 1, 10));
  GameObject& bump = world.create("Bump");
  bump.transform().setPosition(Vec3(6, 0, 0));
  bump.transform().setEulerAngles(Vec3(0, 0, 10));
  bump.addComponent<BoxCollider>().setSize(Vec3(3, 0.4f, 10));

  GameObject& body = part("Body", Vec3(0, 1.2f, 0), Vec3(1.6f, 0.4f, 0.4f), 80);
  GameObject& fork = part("Fork", Vec3(0.8f, 0.9f, 0), Vec3(0.1f, 0.6f, 0.1f), 5);
  auto& suspension = fork.addComponent<ConfigurableJoint>();
  suspension.connectedBody = body.getComponent<Rigidbody>();
  suspension.anchor = Vec3(0, 0.3f, 0);
  suspension.xMotion = suspension.zMotion = JointMotion::Locked;
  suspension.yMotion = JointMotion::Limited;
  suspension.linearLimit = 0.15f;
  suspension.angularXMotion = suspension.angularYMotion = suspension.angularZMotion = JointMotion::Locked;
  suspension.linearSpring = 8000;
  suspension.linearDamper = 300;
  std::vector<GameObject*> parts{&body, &fork};
  for (auto [name, at, to] : {std::tuple{"Front", Vec3(0.8f, 0.5f, 0), &fork}, std::tuple{"Rear", Vec3(-0.8f, 0.5f, 0), &body}}) {
    GameObject& wheel = world.create(name);
    wheel.transform().setPosition(at);
    wheel.addComponent<SphereCollider>().setRadius(0.5f);
    auto& rb = wheel.addComponent<Rigidbody>();
    rb.setMass(10);
    rb.setMaxAngularVelocity(60);
    auto& axle = wheel.addComponent<HingeJoint>();
    axle.connectedBody = to->getComponent<Rigidbody>();
    axle.axis = Vec3(0, 0, 1);
    parts.push_back(&wheel);
  }
  GameObject* previous = &body;
  for (int i = 0; i < 4; ++i) {
    GameObject& bone = part("Bone" + std::to_string(i), Vec3(-0.2f, 1.6f + 0.4f * static_cast<float>(i), 0),
                            Vec3(0.2f, 0.4f, 0.2f), 8);
    auto& neck = bone.addComponent<BallJoint>();
    neck.connectedBody = previous->getComponent<Rigidbody>();
    neck.anchor = Vec3(0, -0.2f, 0);
    previous = &bone;
    parts.push_back(&bone);
  }
  auto rear = parts[3]->getComponent<Rigidbody>();
  for (int i = 0; i < 600; ++i) {
    rear->addTorque(Vec3(0, 0, -60));
    engine.step(Time::kFixedStep);
  }
  const std::vector<std::uint32_t> bits = poseBits(parts);
  // Ridden somewhere (the rider slumps and drags), not blown apart.
  EXPECT_GT(body.transform().position().x, 1.0f);
  EXPECT_LT(distance(parts[2]->transform().position(), fork.transform().transformPoint(Vec3(0, -0.4f, 0))), 0.3f);
  return bits;
}

TEST(JointsDeterminism, AJointedAssemblyRidesTheSameBitForBitTwice) { EXPECT_EQ(rideAssembly(), rideAssembly()); }

}  // namespace
}  // namespace hover::test
