// What scene files and scripts see of the physics components.
#include "PhysicsFixture.hpp"
#include "engine/physics/CapsuleCollider.hpp"

namespace hover::test {
namespace {

using Registration = PhysicsTest;

// Ten steps of 0.02 s under gravity give 9.81 × 0.2 = 1.962 m/s. The fall is downward, so the test
// reads the velocity's magnitude and needs no sign.
TEST_F(Registration, ScriptsReadBodyVelocityAndPosition) {
  GameObject& go = sphere("Ball", Vec3(0, 5, 0));
  steps(10);
  const TypeInfo* info = types.find("Rigidbody");
  ASSERT_NE(info, nullptr);
  Component& rb = *go.getComponent<Rigidbody>();
  const Value v = info->field("velocity")->get(rb);
  EXPECT_NEAR(*v.member("magnitude").asFloat(), 9.81f * 0.2f, 1e-3f);
  // Compared with the transform rather than a worked-out drop, so it holds however the step
  // integrates the fall.
  EXPECT_NEAR(*info->field("position")->get(rb).member("y").asFloat(), go.transform().position().y, 1e-6f);
  EXPECT_EQ(*info->field("isKinematic")->get(rb).asInt(), 0);
}

TEST_F(Registration, ColliderShapesInheritTheColliderFields) {
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
    // Inherited fields must be found through the shape's own type; the assert stops the test
    // before a missing type is dereferenced.
    const TypeInfo* info = types.find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_NE(info->field("isTrigger"), nullptr) << name;
    EXPECT_NE(info->field("center"), nullptr) << name;
    EXPECT_TRUE(info->isA(*types.find("Collider"))) << name;
  }
  EXPECT_EQ(types.find("Collider")->add, nullptr);  // only its shapes are added to objects
}

}  // namespace
}  // namespace hover::test
