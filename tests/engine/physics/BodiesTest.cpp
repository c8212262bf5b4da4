// Bodies and transforms: falling and resting, following both ways, compound bodies.
#include "PhysicsFixture.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "CaseNames.hpp"

namespace hover::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, BoxFallsAndComesToRestOnStaticFloor) {
  floor();
  GameObject& crate = box("Crate", Vec3(0, 3, 0));
  auto rb = crate.getComponent<Rigidbody>();
  steps(10);
  EXPECT_LT(crate.transform().position().y, 3.0f);  // the transform follows the body
  EXPECT_LT(rb->velocity().y, -1.0f);
  steps(240);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(magnitude(rb->velocity()), 0.01f);
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
}

TEST_F(Bodies, MovingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
  GameObject& ball = sphere("Ball", Vec3(0, 10, 0));
  auto rb = ball.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setVelocity(Vec3(1, 0, 0));
  steps(1);
  ball.transform().setPosition(Vec3(50, 10, 0));
  steps(1);
  EXPECT_NEAR(ball.transform().position().x, 50.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
  rb->teleport(Vec3(-5, 2, 0));
  EXPECT_EQ(rb->position(), Vec3(-5, 2, 0));
  steps(1);
  EXPECT_NEAR(ball.transform().position().x, -4.98f, 1e-4f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  floor();
  GameObject& pusher = box("Pusher", Vec3(-3, 0.5f, 0));
  auto kin = pusher.getComponent<Rigidbody>();
  kin->setIsKinematic(true);
  GameObject& crate = box("Crate", Vec3(0, 0.5f, 0));
  steps(5);
  for (int i = 0; i < 100; ++i) {
    pusher.transform().translate(Vec3(0.05f, 0, 0), Space::World);
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);  // not moved by the contact
  EXPECT_GT(crate.transform().position().x, 2.5f);           // pushed ahead of it
  EXPECT_NEAR(kin->velocity().x, 2.5f, 0.01f);                // worked out from the move
}

// Bullet works out a kinematic body's velocity from its last pose: one built
// where it stands has none, so what rests on it (or hangs from it) stays put.
TEST_F(Bodies, AKinematicBodyBuiltAwayFromTheOriginIsStill) {
  GameObject& stand = box("Stand", Vec3(0, 10, 0), Vec3(4, 1, 4));
  stand.getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject& crate = box("Crate", Vec3(0, 11, 0));
  steps(1);
  EXPECT_LT(magnitude(stand.getComponent<Rigidbody>()->velocity()), 1e-4f);
  EXPECT_LT(magnitude(crate.getComponent<Rigidbody>()->velocity()), 0.5f);
  EXPECT_NEAR(crate.transform().position().y, 11.0f, 0.02f);
}

// Game code often sets a driven body's pose every frame, moved or not: set again where it
// stands, it is still; moved once more, its velocity is that move's again.
TEST_F(Bodies, AKinematicBodySetAgainWhereItStandsIsStillUntilMovedAgain) {
  GameObject& pusher = box("Pusher", Vec3(0, 0.5f, 0));
  auto kin = pusher.getComponent<Rigidbody>();
  kin->setIsKinematic(true);
  const auto moveBy = [&](float dx) {
    pusher.transform().setPosition(pusher.transform().position() + Vec3(dx, 0, 0));
    steps(1);
  };
  for (int i = 0; i < 5; ++i) moveBy(0.05f);
  EXPECT_NEAR(kin->velocity().x, 2.5f, 0.01f);
  for (int i = 0; i < 3; ++i) {
    moveBy(0);
    EXPECT_LT(magnitude(kin->velocity()), 1e-4f) << "still step " << i;
  }
  moveBy(-0.1f);
  EXPECT_NEAR(kin->velocity().x, -5.0f, 0.01f);
}

// A kinematic body's spin is worked out from its turn only when read: by the solver for what
// rests on it, by its getters, and when it is let go.
class TurningKinematic : public Bodies {
 protected:
  static constexpr float kSpin = 1;  // radians per second about the vertical
  GameObject& turntable() {
    GameObject& table = box("Turntable", Vec3(0), Vec3(8, 1, 8));
    auto rb = table.getComponent<Rigidbody>();
    rb->setIsKinematic(true);
    rb->setUseGravity(false);
    return table;
  }
  void turn(GameObject& table, int stepCount) {
    for (int i = 0; i < stepCount; ++i) {
      angle_ += kSpin * 0.02f;
      table.transform().setRotation(glm::angleAxis(angle_, axis::up));
      steps(1);
    }
  }
  float angle_ = 0;
};

TEST_F(TurningKinematic, CarriesWhatRestsOnItAndReportsItsSpin) {
  GameObject& table = turntable();
  GameObject& crate = box("Crate", Vec3(2, 1, 0));
  steps(10);
  turn(table, 50);
  EXPECT_NEAR(table.getComponent<Rigidbody>()->angularVelocity().y, kSpin, 1e-3f);
  const Vec3 at = crate.transform().position();
  // Friction turned it most of the way with the table (its sudden start slips it a little).
  const float carried = std::atan2(-at.z, at.x);
  EXPECT_GT(carried, 0.6f * angle_);
  EXPECT_LT(carried, angle_ + 0.05f);
}

TEST_F(TurningKinematic, LetGoKeepsTheSpinItWasDrivenAt) {
  GameObject& table = turntable();
  turn(table, 10);
  auto rb = table.getComponent<Rigidbody>();
  rb->setIsKinematic(false);
  steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, kSpin, 0.01f);
}

// A kinematic body that stood still for long still meets what comes to it.
TEST_F(Bodies, AKinematicBodyStillForLongCatchesWhatFallsOnIt) {
  GameObject& stand = box("Stand", Vec3(0, 0, 0), Vec3(4, 1, 4));
  stand.getComponent<Rigidbody>()->setIsKinematic(true);
  steps(100);
  GameObject& crate = box("Crate", Vec3(0, 3, 0));
  steps(200);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
}

TEST_F(Bodies, CollidersOfChildrenJoinTheParentBody) {
  floor();
  GameObject& cart = world.create("Cart");
  cart.transform().setPosition(Vec3(0, 2, 0));
  auto& rb = cart.addComponent<Rigidbody>();
  for (float x : {-1.0f, 1.0f}) {
    GameObject& wheel = world.create("Wheel");
    wheel.transform().setParent(&cart.transform());
    wheel.transform().setLocalPosition(Vec3(x, 0, 0));
    wheel.addComponent<SphereCollider>().setRadius(0.5f);
    EXPECT_EQ(wheel.getComponent<SphereCollider>()->attachedRigidbody().get(), &rb);
  }
  steps(200);
  EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.02f);  // rests on both wheels
  EXPECT_NEAR(rb.centerOfMass().x, 0.0f, 1e-5f);
  const auto& wheels = cart.transform().children();
  EXPECT_NEAR(wheels[0]->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(wheels[1]->position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, ExplicitCentreOfMassSetsWhereTheBodyPivots) {
  GameObject& stick = box("Stick", Vec3(0, 5, 0), Vec3(4, 0.2f, 0.2f));
  auto rb = stick.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setCenterOfMass(Vec3(2, 0, 0));
  steps(1);
  EXPECT_EQ(rb->worldCenterOfMass(), Vec3(2, 5, 0));
  rb->setAngularVelocity(Vec3(0, 1, 0));
  steps(50);
  // Turning about the centre of mass: it stays put, the origin swings round it.
  EXPECT_NEAR(distance(rb->worldCenterOfMass(), Vec3(2, 5, 0)), 0.0f, 1e-3f);
  EXPECT_NEAR(distance(stick.transform().position(), Vec3(2, 5, 0)), 2.0f, 1e-3f);
}

TEST_F(Bodies, DisablingTheBodyLeavesItsColliderStatic) {
  floor();
  GameObject& crate = box("Crate", Vec3(0, 3, 0));
  auto rb = crate.getComponent<Rigidbody>();
  steps(5);
  rb->setEnabled(false);
  const Vec3 at = crate.transform().position();
  steps(20);
  EXPECT_EQ(crate.transform().position(), at);
  GameObject& ball = sphere("Ball", Vec3(0, at.y + 2, 0));
  steps(100);
  EXPECT_NEAR(ball.transform().position().y, at.y + 1.0f, 0.03f);  // lands on the still crate
}

TEST_F(Bodies, SwitchingKinematicOffLetsTheBodyFall) {
  GameObject& chute = box("Parachute", Vec3(0, 10, 0));
  auto rb = chute.getComponent<Rigidbody>();
  rb->setIsKinematic(true);
  steps(20);
  EXPECT_EQ(chute.transform().position().y, 10.0f);
  rb->setIsKinematic(false);
  steps(20);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.4f, 0.01f);  // free fall from rest
  EXPECT_LT(chute.transform().position().y, 9.5f);
}

TEST_F(Bodies, RescalingAStaticColliderResizesItsShape) {
  GameObject& slab = box("Slab", Vec3(0, -0.5f, 0), Vec3(1), false);
  GameObject& ball = sphere("Ball", Vec3(3, 2, 0));
  steps(60);
  EXPECT_LT(ball.transform().position().y, -1.0f);  // missed the small slab
  ball.getComponent<Rigidbody>()->teleport(Vec3(3, 2, 0));
  ball.getComponent<Rigidbody>()->setVelocity(Vec3(0));
  slab.transform().setLocalScale(Vec3(10, 1, 10));
  steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, ContinuousDetectionStopsAFastBodyThatWouldPassThrough) {
  box("Wall", Vec3(2, 0, 0), Vec3(0.1f, 4, 4), false);
  auto shoot = [&](CollisionDetectionMode mode) {
    GameObject& bullet = sphere("Bullet", Vec3(0), 0.05f);
    auto rb = bullet.getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setCollisionDetectionMode(mode);
    rb->setVelocity(Vec3(200, 0, 0));  // 4 m a step
    steps(3);
    const float x = bullet.transform().position().x;
    world.destroy(bullet);
    world.flushDestroys();
    return x;
  };
  EXPECT_GT(shoot(CollisionDetectionMode::Discrete), 5.0f);
  EXPECT_LT(shoot(CollisionDetectionMode::ContinuousDynamic), 2.0f);
}

struct CapsuleCase {
  CapsuleCollider::Direction direction;
  float restingHeight;  // of the centre, for radius 0.3 and height 2
};
class CapsuleRest : public Bodies, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleRest, RestsOnItsShapeAlongItsAxis) {
  floor();
  GameObject& go = world.create("Capsule");
  go.transform().setPosition(Vec3(0, 2, 0));
  auto& cap = go.addComponent<CapsuleCollider>();
  cap.setRadius(0.3f);
  cap.setHeight(2);
  cap.setDirection(GetParam().direction);
  auto& rb = go.addComponent<Rigidbody>();
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);  // a standing capsule would topple
  steps(150);
  EXPECT_NEAR(go.transform().position().y, GetParam().restingHeight, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Axes, CapsuleRest,
                         ::testing::Values(CapsuleCase{CapsuleCollider::Direction::X, 0.3f},
                                           CapsuleCase{CapsuleCollider::Direction::Y, 1.0f},
                                           CapsuleCase{CapsuleCollider::Direction::Z, 0.3f}),
                         [](const auto& info) { return std::string(1, "XYZ"[static_cast<int>(info.param.direction)]); });

TEST_F(Bodies, ColliderCentreOffsetsTheShape) {
  GameObject& step = box("Step", Vec3(0), Vec3(2, 1, 2), false);
  step.getComponent<BoxCollider>()->setCenter(Vec3(0, 1, 0));  // top at 1.5
  GameObject& ball = sphere("Ball", Vec3(0, 3, 0));
  steps(100);
  EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.02f);
}

// Bodies under moving objects. A move of an object that holds no body (a
// script, a tween, a path mover), or of the body's own transform, carries a
// dynamic body along; a move of a body above it does not: under a dynamic body
// it keeps its simulated pose (a ragdoll's loose limbs under the bike), under a
// kinematic one it is carried by contact, as anything resting on it. A
// kinematic body always follows its transform, so its parents.
enum class Carrier { Object, KinematicBody, DynamicBody };
struct CarryCase {
  Carrier carrier;
  bool childKinematic;
  bool carried;
};
constexpr const char* kCarrierNames[] = {"Object", "KinematicBody", "DynamicBody"};
void PrintTo(const CarryCase& c, std::ostream* os) {
  *os << kCarrierNames[static_cast<int>(c.carrier)] << (c.childKinematic ? " kinematic" : " dynamic") << " child";
}

class BodiesUnderBodies : public Bodies, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(BodiesUnderBodies, FollowWhatMovesThemByTheRule) {
  const CarryCase c = GetParam();
  GameObject& carrier = world.create("Carrier");
  if (c.carrier != Carrier::Object) {
    auto& rb = carrier.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setIsKinematic(c.carrier == Carrier::KinematicBody);
    rb.setVelocity(Vec3(2, 0, 0));
  }
  GameObject& rider = sphere("Rider", Vec3(0, 3, 0), 0.5f);
  auto rb = rider.getComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setIsKinematic(c.childKinematic);
  steps(1);
  rider.transform().setParent(&carrier.transform());  // at run time, as a platform picks up a rider
  for (int i = 0; i < 50; ++i) {
    if (c.carrier != Carrier::DynamicBody) carrier.transform().translate(Vec3(0.04f, 0, 0));
    steps(1);
  }
  EXPECT_NEAR(carrier.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(rider.transform().position().x, c.carried ? 2.0f : 0.0f, 0.05f);
  EXPECT_NEAR(rider.transform().position().y, 3.0f, 1e-3f);
  // Moving the whole assembly by an object above it carries every body.
  GameObject& root = world.create("Root");
  carrier.transform().setParent(&root.transform());
  root.transform().setPosition(Vec3(0, 10, 0));
  steps(1);
  EXPECT_NEAR(rider.transform().position().y, 13.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Carriers, BodiesUnderBodies,
                         ::testing::Values(CarryCase{Carrier::Object, false, true},
                                           CarryCase{Carrier::Object, true, true},
                                           CarryCase{Carrier::KinematicBody, false, false},
                                           CarryCase{Carrier::KinematicBody, true, true},
                                           CarryCase{Carrier::DynamicBody, false, false},
                                           CarryCase{Carrier::DynamicBody, true, true}));

// A rider reparented under a moving platform, as a platform mover does with
// what lands on it, rides it without sliding, whether the platform is a
// kinematic body (its contact carries the rider) or a collider moved by its
// transform (the parent carries it); let go, it stays where it was left.
class PlatformRide : public Bodies, public ::testing::WithParamInterface<bool> {};

TEST_P(PlatformRide, TheRiderMovesWithThePlatformAndIsReleased) {
  GameObject& platform = box("Platform", Vec3(0, 0, 0), Vec3(10, 1, 10), GetParam());
  if (GetParam()) platform.getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject& rider = box("Rider", Vec3(0, 1.0f, 0), Vec3(1));
  steps(50);  // settled on the platform
  rider.transform().setParent(&platform.transform());
  auto offset = [&] { return rider.transform().position().x - platform.transform().position().x; };
  float settled = 0;
  for (int i = 0; i < 100; ++i) {
    platform.transform().translate(Vec3(0.03f, 0, 0));
    steps(1);
    if (i == 24) settled = offset();  // a kinematic platform's sudden start slips it a little
  }
  EXPECT_NEAR(platform.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(offset(), 0.0f, GetParam() ? 0.3f : 1e-3f);
  EXPECT_NEAR(offset(), settled, 0.02f);  // then rides without sliding
  EXPECT_NEAR(rider.transform().position().y, 1.0f, 0.05f);
  rider.transform().setParent(nullptr);
  platform.setActive(false);  // gone from under it: the rider falls, out of contact
  platform.transform().translate(Vec3(5, 0, 0));
  const float left = rider.transform().position().x;
  steps(10);
  EXPECT_NEAR(rider.transform().position().x, left, GetParam() ? 0.35f : 1e-3f);  // a kinematic one set it moving
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformRide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "KinematicBody" : "Collider"); });

}  // namespace
}  // namespace hover::test
