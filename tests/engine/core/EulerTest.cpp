// The heading alone must be the very heading toEuler reads, in and out of gimbal lock.
#include <gtest/gtest.h>

#include "engine/core/Math.hpp"

namespace hover {
namespace {

TEST(YawOf, IsToEulersYawBitForBit) {
  // Pitches at and beside the lock (±90), headings and rolls all round, unit and scaled quaternions.
  for (float pitch : {0.0f, 12.5f, 89.9f, 90.0f, 270.0f, 300.0f, -45.0f})
    for (float yaw = -180; yaw <= 540; yaw += 37.5f)
      for (float roll : {0.0f, 33.0f, 181.0f})
        for (float scale : {1.0f, 2.5f}) {
          const Quat q = fromEuler(Vec3(pitch, yaw, roll)) * scale;
          EXPECT_EQ(yawOf(q), toEuler(q).y) << "pitch " << pitch << " yaw " << yaw << " roll " << roll;
        }
}

TEST(YawOf, ReadsTheHeadingOfATurn) {
  EXPECT_NEAR(yawOf(fromEuler(Vec3(0, 250, 0))), 250, 1e-3f);
  EXPECT_NEAR(yawOf(fromEuler(Vec3(0, -30, 0))), 330, 1e-3f);
}

}  // namespace
}  // namespace hover
