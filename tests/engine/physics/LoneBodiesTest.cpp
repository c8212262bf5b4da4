// A body that only triggers ride (a projectile) is stepped outside Bullet's
// world. It must move, spin and sleep bit for bit as Bullet moves the same body,
// and it must join Bullet's world when it gets a solid part or a joint.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstring>

#include "PhysicsFixture.hpp"
#include "engine/physics/Joint.hpp"

namespace hover::test {
namespace {

struct LoneCase {
  const char* name;
  bool gravity;
  Vec3 velocity;  // at the start
  Vec3 spin;      // at the start, radians per second
  Vec3 force;     // every step
  Vec3 torque;    // every step
  int steps;
  // Set on both bodies from step spinFrom until spinUntil, when the spin is set to 0 again.
  Vec3 laterSpin{0};
  int spinFrom = -1, spinUntil = -1;
};

std::ostream& operator<<(std::ostream& os, const LoneCase& c) { return os << c.name; }

std::uint32_t bitsOf(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

btVector3 bt3(Vec3 v) { return {v.x, v.y, v.z}; }

// The same body alone in a bare Bullet world: no shape of its own, inertia 1 per unit mass.
class BareLoneBody {
 public:
  BareLoneBody(float mass, Vec3 at, bool gravity, float sleepSpeed)
      : body_(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape_, btVector3(mass, mass, mass))) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    body_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    body_.setSleepingThresholds(sleepSpeed, sleepSpeed);
    world_.addRigidBody(&body_);
    if (!gravity) {
      body_.setFlags(body_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body_.setGravity(btVector3(0, 0, 0));
    }
  }
  ~BareLoneBody() { world_.removeRigidBody(&body_); }
  btRigidBody& body() { return body_; }
  void step() { world_.stepSimulation(Time::kFixedStep, 0); }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  btCompoundShape shape_{false, 0};
  btRigidBody body_;
};

class LoneBodies : public PhysicsTest, public ::testing::WithParamInterface<LoneCase> {
 protected:
  // A body with a trigger sphere riding it, no solid part.
  Rigidbody& projectile(Vec3 at) {
    GameObject& go = world.create("Projectile");
    go.transform().setPosition(at);
    go.addComponent<SphereCollider>().setIsTrigger(true);
    auto& rb = go.addComponent<Rigidbody>();
    rb.setMass(0.5f);
    // Our own motion rules at rest, so Bullet's step alone decides.
    rb.setAngularDrag(0);
    rb.setMaxAngularVelocity(1000);
    return rb;
  }
};

TEST_P(LoneBodies, MoveSpinAndSleepAsInBullet) {
  const LoneCase& c = GetParam();
  const Vec3 start(3, 20, -4);
  Rigidbody& ours = projectile(start);
  ours.setUseGravity(c.gravity);
  BareLoneBody bare(0.5f, start, c.gravity, std::sqrt(2 * ours.sleepThreshold()));
  steps(1);  // built; the bare body takes the same first step
  bare.step();
  ours.setVelocity(c.velocity);
  ours.setAngularVelocity(c.spin);
  bare.body().setLinearVelocity(bt3(c.velocity));
  bare.body().setAngularVelocity(bt3(c.spin));
  const bool pushed = c.force != Vec3(0) || c.torque != Vec3(0);
  // Setting a motion or pushing wakes a body: the bare one too.
  if (c.velocity != Vec3(0) || c.spin != Vec3(0)) bare.body().activate(true);
  GameObject& probe = world.create("Probe");
  bool slept = false;
  for (int i = 0; i < c.steps; ++i) {
    if (i == c.spinFrom || i == c.spinUntil) {
      const Vec3 spin = i == c.spinFrom ? c.laterSpin : Vec3(0);
      ours.setAngularVelocity(spin);
      bare.body().setAngularVelocity(bt3(spin));
    }
    if (pushed) {
      ours.addForce(c.force);
      ours.addTorque(c.torque);
      bare.body().applyCentralForce(bt3(c.force));
      bare.body().applyTorque(bt3(c.torque));
      bare.body().activate(true);
    }
    steps(1);
    bare.step();
    const btTransform& t = bare.body().getWorldTransform();
    const Vec3 p = ours.position(), v = ours.velocity(), w = ours.angularVelocity();
    const Quat q = ours.rotation();
    // Bullet's turn as a transform holds it, as our write-back puts it there.
    const btQuaternion r = t.getRotation();
    probe.transform().setRotation(Quat(r.w(), r.x(), r.y(), r.z()));
    const Quat bq = probe.transform().rotation();
    const btVector3 bp = t.getOrigin(), bv = bare.body().getLinearVelocity(), bw = bare.body().getAngularVelocity();
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(bitsOf(p[k]), bitsOf(bp[k])) << "position " << k << " at step " << i;
      ASSERT_EQ(bitsOf(v[k]), bitsOf(bv[k])) << "velocity " << k << " at step " << i;
      ASSERT_EQ(bitsOf(w[k]), bitsOf(bw[k])) << "spin " << k << " at step " << i;
    }
    const float ourTurn[] = {q.x, q.y, q.z, q.w}, bareTurn[] = {bq.x, bq.y, bq.z, bq.w};
    for (int k = 0; k < 4; ++k) ASSERT_EQ(bitsOf(ourTurn[k]), bitsOf(bareTurn[k])) << "rotation " << k << " at step " << i;
    ASSERT_EQ(ours.isSleeping(), bare.body().getActivationState() == ISLAND_SLEEPING) << "at step " << i;
    slept = slept || ours.isSleeping();
  }
  // Still, a body falls asleep after two seconds; the cases that move never do.
  EXPECT_EQ(slept, c.velocity == Vec3(0) && c.spin == Vec3(0) && !c.gravity && !pushed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoneBodies,
    ::testing::Values(LoneCase{"ThrownUnderGravity", true, {40, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 150},
                      LoneCase{"PushedAndTwisted", false, {0, 0, 0}, {0, 0, 0}, {3, 0, 1}, {0.2f, 0.1f, 0}, 150},
                      LoneCase{"Spinning", true, {0, 0, 10}, {1, 2, 3}, {0, 0, 0}, {0, 0, 0.3f}, 150},
                      LoneCase{"StillFallsAsleep", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 150},
                      // Flying still, a body's turn settles and is reused: a spin, and the
                      // new basis it leaves, must each be turned afresh.
                      LoneCase{"SpunInFlightThenStill", true, {40, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 150,
                               {1, 2, 3}, 40, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// The write-back spares a turn the transform already holds: one written since, by a script,
// must be replaced by the body's again, though Bullet's basis is the same.
TEST_F(LoneBodies, TheTransformShowsTheBodysTurnAfterAScriptWroteAnother) {
  Rigidbody& rb = projectile(Vec3(0, 5, 0));
  rb.setUseGravity(false);
  rb.setVelocity(Vec3(3, 0, 0));
  steps(3);
  // The same turn negated: Bullet's basis stays the identity.
  rb.transform().setRotation(Quat(-1, 0, 0, 0));
  steps(1);
  EXPECT_EQ(rb.transform().rotation().w, 1.0f);
  const Quat turn = glm::angleAxis(0.6f, Vec3(0, 1, 0));
  rb.transform().setRotation(turn);
  steps(3);
  EXPECT_NEAR(std::fabs(glm::dot(rb.transform().rotation(), turn)), 1.0f, 1e-6f);
  EXPECT_NEAR(rb.position().x, 3 * 7 * Time::kFixedStep, 1e-4f);
}

TEST_F(LoneBodies, ASolidPartLaterMakesItCollide) {
  floor();
  Rigidbody& rb = projectile(Vec3(0, 3, 0));
  steps(10);
  rb.gameObject().addComponent<BoxCollider>();  // now it has a solid part
  steps(150);
  EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);  // resting on the floor
}

TEST_F(LoneBodies, AJointHoldsIt) {
  Rigidbody& rb = projectile(Vec3(0, 5, 0));
  auto& joint = rb.gameObject().addComponent<BallJoint>();
  joint.anchor = Vec3(0, 1, 0);  // hung from the world 1 m above
  steps(100);
  ASSERT_TRUE(joint.built());
  EXPECT_NEAR(distance(rb.position(), Vec3(0, 5, 0)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace hover::test
