// Forces and torques: the change of velocity each mode gives, and the limits.
#include <array>

#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

class Forces : public PhysicsTest {
 protected:
  // A sphere of radius 0.5 and mass 2 (inertia 0.4 m r² = 0.2) floating free.
  Rigidbody& ball(Vec3 at = Vec3(0, 10, 0)) {
    GameObject& go = sphere("Ball", at);
    auto& rb = *go.getComponent<Rigidbody>();
    rb.setMass(2);
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    rb.setMaxAngularVelocity(100);
    // Gravity is already off, so after this step the ball is still at rest where it was placed,
    // and tests can compare with that exact position.
    steps(1);
    return rb;
  }
};

struct ModeCase {
  ForceMode mode;
  float linear;   // Δv for a force of 4 on mass 2 over one step of 0.02 s
  float angular;  // Δω for a torque of 0.4 on inertia 0.2
};

// Forces already derives from the googletest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ForceModes : public Forces, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, GiveTheDocumentedChangeOfVelocity) {
  const ModeCase c = GetParam();
  Rigidbody& rb = ball();
  rb.addForce(Vec3(4, 0, 0), c.mode);
  rb.addTorque(Vec3(0, 0.4f, 0), c.mode);
  steps(1);
  EXPECT_NEAR(rb.velocity().x, c.linear, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().y, c.angular, 1e-5f);
  steps(1);  // a one-off force acts for one step only
  EXPECT_NEAR(rb.velocity().x, c.linear, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().y, c.angular, 1e-5f);
}

// Indexed by the value of ForceMode, so the names must stay in the order of its enumerators.
constexpr const char* kModeNames[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
// Force divides by mass and spreads over the step: 4 / 2 * 0.02 = 0.04, and 0.4 / 0.2 * 0.02 =
// 0.04 for the spin. Acceleration leaves the mass out (4 * 0.02 = 0.08), Impulse leaves the time
// out (4 / 2 = 2), and VelocityChange leaves out both.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 0.04f, 0.04f},
                                           ModeCase{ForceMode::Acceleration, 0.08f, 0.008f},
                                           ModeCase{ForceMode::Impulse, 2.0f, 2.0f},
                                           ModeCase{ForceMode::VelocityChange, 4.0f, 0.4f}),
                         [](const auto& info) { return std::string(kModeNames[static_cast<int>(info.param.mode)]); });

TEST_F(Forces, RelativeForceAndTorqueUseTheBodysOwnAxes) {
  Rigidbody& rb = ball();
  rb.transform().setEulerAngles(Vec3(0, 90, 0));  // forward is now +x
  steps(1);
  rb.addRelativeForce(axis::forward, ForceMode::VelocityChange);
  rb.addRelativeTorque(Vec3(0.5f, 0, 0), ForceMode::VelocityChange);  // about local x = world -z
  // No step runs after the two calls, so a VelocityChange has to show in the velocities at once.
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().z, -0.5f, 1e-5f);
}

TEST_F(Forces, ForceAtAPositionAlsoTurnsTheBody) {
  Rigidbody& rb = ball();
  rb.addForceAtPosition(Vec3(0, 0, 0.2f), rb.worldCenterOfMass() + Vec3(1, 0, 0), ForceMode::Impulse);
  // The centre gains the same speed as if pushed straight through: 0.2 / 2 = 0.1.
  EXPECT_NEAR(rb.velocity().z, 0.1f, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().y, -1.0f, 1e-5f);  // (1,0,0) × (0,0,0.2) / 0.2
}

TEST_F(Forces, PointVelocityAddsTheSpin) {
  Rigidbody& rb = ball();
  rb.setVelocity(Vec3(1, 0, 0));
  rb.setAngularVelocity(Vec3(0, 0, 2));
  const Vec3 v = rb.pointVelocity(rb.worldCenterOfMass() + Vec3(0, 1, 0));
  // The spin adds (0,0,2) × (0,1,0) = (-2,0,0) to the body's own 1 along x, which gives -1.
  EXPECT_NEAR(v.x, -1.0f, 1e-5f);
  EXPECT_NEAR(v.y, 0.0f, 1e-5f);
}

// The batch calls of floating bodies give what the calls point by point give,
// on a turned, spinning body whose centre of mass is off its origin; the
// forces wake a sleeping one.
TEST_F(Forces, ManyPointsAtOnceAreThePointsOneByOne) {
  const Vec3 offsets[] = {{0.4f, -0.5f, -0.3f}, {-0.4f, -0.5f, 0.3f}, {0.1f, 0.6f, 0.2f}};
  const Vec3 forces[] = {{0, 3, 0}, {0, -1, 0.5f}, {2, 0, 0}};
  Rigidbody& batch = ball(Vec3(0, 10, 0));
  // Set up like the first ball but 5 m away, so the two cannot touch. Results are therefore
  // compared within a tolerance, as rounding differs with position.
  Rigidbody& single = ball(Vec3(5, 10, 0));
  for (Rigidbody* rb : {&batch, &single}) {
    rb->setCenterOfMass(Vec3(0.1f, -0.2f, 0));
    rb->transform().setEulerAngles(Vec3(10, 30, 0));
  }
  steps(1);
  const auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-5f; };
  // The offsets are along the world's axes from the body's origin and do not turn with it. Both
  // bodies have the same rotation, so the points match.
  const auto pointsOf = [&](const Rigidbody& rb) {
    std::array<Vec3, 3> out;
    for (int k = 0; k < 3; ++k) out[k] = rb.position() + offsets[k];
    return out;
  };
  batch.setAngularVelocity(Vec3(0.3f, 2, 0));
  single.setAngularVelocity(Vec3(0.3f, 2, 0));
  std::array<Vec3, 3> velocities;
  batch.pointVelocities(pointsOf(batch), velocities);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(near(velocities[k], single.pointVelocity(pointsOf(single)[k]))) << "point " << k;
    // Without this, two calls that both returned zero would agree and pass.
    EXPECT_GT(glm::length(velocities[k]), 0.1f);
  }

  batch.sleep();
  single.sleep();
  batch.addForcesAtPositions(forces, pointsOf(batch));
  // Adding a force does not move the body before the next step, so the points worked out anew in
  // each pass are the ones the batch call got.
  for (int k = 0; k < 3; ++k) single.addForceAtPosition(forces[k], pointsOf(single)[k]);
  EXPECT_FALSE(batch.isSleeping());
  steps(1);
  EXPECT_TRUE(near(batch.velocity(), single.velocity()));
  EXPECT_TRUE(near(batch.angularVelocity(), single.angularVelocity()));
  EXPECT_GT(glm::length(batch.angularVelocity()), 0.01f);  // the forces turned it
}

TEST_F(Forces, FrozenRotationAxesHoldAgainstTorque) {
  Rigidbody& rb = ball();
  rb.setConstraints(RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ);
  for (int i = 0; i < 50; ++i) {
    // Unfrozen, y and z would each gain 5 / 0.2 * 0.02 = 0.5 rad/s per step. The free x axis gains
    // 0.1, about 5 rad/s over the 50 steps.
    rb.addTorque(Vec3(1, 5, 5));
    steps(1);
  }
  EXPECT_EQ(rb.angularVelocity().y, 0.0f);
  EXPECT_EQ(rb.angularVelocity().z, 0.0f);
  EXPECT_GT(rb.angularVelocity().x, 1.0f);
  rb.setAngularVelocity(Vec3(0, 3, 0));  // a set value is held too
  // Read without a step in between, so the setter itself has to drop the frozen part.
  EXPECT_EQ(rb.angularVelocity().y, 0.0f);
}

TEST_F(Forces, FrozenRotationHoldsInContact) {
  floor();
  GameObject& go = box("Crate", Vec3(0, 2, 0));
  go.transform().setEulerAngles(Vec3(0, 0, 30));
  auto rb = go.getComponent<Rigidbody>();
  rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  // Here the turning push comes from the contacts with the floor, so the freeze has to hold inside
  // the solver as well as against added torques.
  steps(150);  // lands on an edge; without the freeze it would tip flat
  EXPECT_NEAR(go.transform().eulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(Forces, FrozenPositionAxisHoldsAgainstGravity) {
  Rigidbody& rb = ball();
  rb.setUseGravity(true);
  rb.setConstraints(RigidbodyConstraints::FreezePositionY);
  // Only the x part may take effect: 1 m/s for 50 steps of 0.02 s is about 1 m, while y must stay
  // at exactly 10.
  rb.addForce(Vec3(1, 1, 0), ForceMode::VelocityChange);
  steps(50);
  EXPECT_EQ(rb.position().y, 10.0f);
  EXPECT_GT(rb.position().x, 0.9f);
}

TEST_F(Forces, MaxAngularVelocityHolds) {
  Rigidbody& rb = ball();
  rb.setMaxAngularVelocity(3);
  for (int i = 0; i < 20; ++i) {
    // Each impulse alone would add 50 / 0.2 = 250 and 80 / 0.2 = 400 rad/s, far over the limit of
    // 3, so the cap is needed in every step.
    rb.addTorque(Vec3(50, 80, 0), ForceMode::Impulse);
    steps(1);
    EXPECT_LE(magnitude(rb.angularVelocity()), 3.0f + 1e-4f);
  }
  rb.setAngularVelocity(Vec3(0, 10, 0));
  // The setter clamps at once and keeps the direction: 10 becomes 3 with no step run.
  EXPECT_NEAR(rb.angularVelocity().y, 3.0f, 1e-5f);
}

TEST_F(Forces, DragSlowsTheBodyEachStep) {
  Rigidbody& rb = ball();
  rb.setDrag(1);
  rb.setVelocity(Vec3(10, 0, 0));
  steps(1);
  // Drag divides by 1 + drag * step, giving 9.8039. Multiplying by 1 - 0.02 would give 9.8, which
  // this tolerance tells apart.
  EXPECT_NEAR(rb.velocity().x, 10.0f / 1.02f, 1e-4f);
  steps(500);
  // After 500 more steps 10 / 1.02^501 is about 0.0005.
  EXPECT_LT(rb.velocity().x, 0.01f);  // coasts to a stop
}

TEST_F(Forces, GravityFlagTurnsFallingOnAndOff) {
  Rigidbody& rb = ball();
  steps(10);
  EXPECT_EQ(rb.velocity(), Vec3(0));
  rb.setUseGravity(true);
  steps(1);
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-5f);
  physics().setGravity(Vec3(0, -1, 0));
  steps(1);
  // The new gravity applies to a body already falling and adds 1 * 0.02 to the speed it has,
  // 0.1962 + 0.02 = 0.2162 downwards.
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f - 0.02f, 1e-5f);
}

TEST_F(Forces, KinematicBodyIgnoresForcesAndVelocity) {
  Rigidbody& rb = ball();
  rb.setIsKinematic(true);
  rb.addForce(Vec3(100, 0, 0), ForceMode::Impulse);
  rb.setVelocity(Vec3(5, 0, 0));
  steps(5);
  // A body that took the set velocity would be 5 * 5 * 0.02 = 0.5 m along x by now.
  EXPECT_EQ(rb.position(), Vec3(0, 10, 0));
}

}  // namespace
}  // namespace hover::test
