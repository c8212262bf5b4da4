// The shortcuts a moving collider's placement takes give, bit for bit, what the long way
// gives: a sphere's box without the shape's virtual calls, a centre at the origin without
// its turn, and values told equal by their bits.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover::test {
namespace {

bool sameBox(const btVector3& lo, const btVector3& hi, const btVector3& wantLo, const btVector3& wantHi) {
  return bt::sameBits(lo, wantLo) && bt::sameBits(hi, wantHi);
}

struct BoundsCase {
  const char* name;
  btScalar radius;
  btVector3 scale;
  btVector3 at;
};

TEST(ShapeBounds, ASpheresBoxIsTheOneItsShapeGives) {
  const BoundsCase cases[] = {
      {"unit", 1, {1, 1, 1}, {0, 0, 0}},
      {"projectile far out", 1.5f, {1, 1, 1}, {-1234.567f, 0.1f, 98765.4f}},
      {"scaled", 0.3f, {2.5f, 2.5f, 2.5f}, {3, -7, 0.25f}},
      {"negative zero", 0.5f, {1, 1, 1}, {-0.0f, -0.0f, 0.0f}},
      {"tiny", 1e-4f, {1, 1, 1}, {1e6f, -1e6f, 3}},
  };
  for (const BoundsCase& c : cases) {
    btSphereShape sphere(c.radius);
    sphere.setLocalScaling(c.scale);
    btCollisionObject object;
    object.setCollisionShape(&sphere);
    object.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.7f), c.at));
    btVector3 lo, hi, wantLo, wantHi;
    detail::shapeBounds(object, lo, hi);
    sphere.getAabb(object.getWorldTransform(), wantLo, wantHi);
    EXPECT_TRUE(sameBox(lo, hi, wantLo, wantHi)) << c.name;
  }
}

TEST(ShapeBounds, OtherShapesAskTheirShape) {
  btBoxShape box(btVector3(1, 2, 3));
  btCollisionObject object;
  object.setCollisionShape(&box);
  object.setWorldTransform(btTransform(btQuaternion(btVector3(1, 0, 0), 0.4f), btVector3(5, 6, 7)));
  btVector3 lo, hi, wantLo, wantHi;
  detail::shapeBounds(object, lo, hi);
  box.getAabb(object.getWorldTransform(), wantLo, wantHi);
  EXPECT_TRUE(sameBox(lo, hi, wantLo, wantHi));
}

// A collider centred on its object is placed at the object's position plus a zero offset,
// its turn left out: that holds only if any turn of +0 is +0.
TEST(ShapeBounds, AnyTurnOfAZeroOffsetIsPlusZero) {
  const Quat turns[] = {Quat(1, 0, 0, 0), glm::angleAxis(2.5f, glm::normalize(Vec3(-1, 2, -3))),
                        Quat(-0.0f, -1, 0, 0), glm::angleAxis(-1.0f, axis::up), Quat(0.5f, -0.5f, -0.5f, 0.5f)};
  for (const Quat& r : turns) EXPECT_TRUE(bt::sameBits(r * Vec3(0), Vec3(0)));
}

TEST(SameBits, TellsValuesApartByTheirBitsOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(bt::sameBits(Vec3(1, 2, 3), Vec3(1, 2, 3)));
  EXPECT_FALSE(bt::sameBits(Vec3(0, 2, 3), Vec3(-0.0f, 2, 3)));
  EXPECT_FALSE(bt::sameBits(Vec3(1, 2, 3), Vec3(1, 2, 3.0000005f)));
  EXPECT_TRUE(bt::sameBits(Vec3(nan, 0, 0), Vec3(nan, 0, 0)));
  EXPECT_TRUE(bt::sameBits(Quat(1, 0, 0, 0), Quat(1, 0, 0, 0)));
  EXPECT_FALSE(bt::sameBits(Quat(1, 0, 0, 0), Quat(1, 0, 0, -0.0f)));
  // Bullet's vectors carry a fourth float that is not part of the value.
  btVector3 a(1, 2, 3), b(1, 2, 3);
  a.m_floats[3] = 7;
  b.m_floats[3] = -9;
  EXPECT_TRUE(bt::sameBits(a, b));
  b.setZ(-3);
  EXPECT_FALSE(bt::sameBits(a, b));
  btMatrix3x3 m = btMatrix3x3::getIdentity(), n = m;
  EXPECT_TRUE(bt::sameBits(m, n));
  n[2].setY(-0.0f);
  EXPECT_FALSE(bt::sameBits(m, n));
}

}  // namespace
}  // namespace hover::test
