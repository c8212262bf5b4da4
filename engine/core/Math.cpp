/*
 * Converts between Euler degrees and quaternions and supplies the interpolation, stepping and
 * rounding helpers. toEuler() and yawOf() read angles through the same EulerMatrix and the same
 * gimbal lock test, so their yaws agree. Angles read back pass through wrapDegrees().
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hover {

Quat fromEuler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDeg2Rad, axis::right);
  const Quat qy = glm::angleAxis(d.y * kDeg2Rad, axis::up);
  const Quat qz = glm::angleAxis(d.z * kDeg2Rad, axis::forward);
  // The rightmost factor turns a vector first. EulerMatrix's formulas assume this same order, so
  // changing one without the other breaks the round trip.
  return qy * qx * qz;
}

float wrapDegrees(float degrees) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;  // fmod of a tiny negative can round up to 360
  return r;
}

namespace {
// Entries of the matrix of R = Ry * Rx * Rz of a unit quaternion; m[row][col].
struct EulerMatrix {
  float x, y, z, w;
  explicit EulerMatrix(const Quat& unit) : x(unit.x), y(unit.y), z(unit.z), w(unit.w) {}
  float sinPitch() const { return std::clamp(-2 * (y * z - w * x), -1.0f, 1.0f); }  // -m12
  // The limit is reached about 0.26 degrees short of straight up or down. Written as a negation so
  // that NaN counts as locked.
  static bool gimbalLocked(float sinPitch) { return !(std::abs(sinPitch) < 0.99999f); }
  // In gimbal lock the roll is folded into the yaw.
  float yawRadians(bool locked) const {
    // Near the lock m02 and m22 both shrink with the cosine of the pitch, so their ratio is mostly
    // rounding noise; these two entries stay usable.
    if (locked) return std::atan2(-(2 * (x * z - w * y)), 1 - 2 * (y * y + z * z));  // -m20, m00
    return std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));                  // m02, m22
  }
  float rollRadians(bool locked) const {
    return locked ? 0 : std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));  // m10, m11
  }
};
}  // namespace

Vec3 toEuler(const Quat& q) {
  // The matrix formulas hold only for a unit quaternion.
  const EulerMatrix m(glm::normalize(q));
  const float sinPitch = m.sinPitch();
  const bool locked = EulerMatrix::gimbalLocked(sinPitch);
  const float pitch = !locked ? std::asin(sinPitch) : sinPitch > 0 ? kPi / 2 : -kPi / 2;
  return {wrapDegrees(pitch * kRad2Deg), wrapDegrees(m.yawRadians(locked) * kRad2Deg),
          wrapDegrees(m.rollRadians(locked) * kRad2Deg)};
}

float yawOf(const Quat& q) {
  const EulerMatrix m(glm::normalize(q));
  return wrapDegrees(m.yawRadians(EulerMatrix::gimbalLocked(m.sinPitch())) * kRad2Deg);
}

float deltaAngle(float a, float b) {
  float d = wrapDegrees(b - a);
  // From 10 to 350 the wrapped difference is 340, so the result is -20; exactly 180 stays
  // positive.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  // Compares the squared length, so vectors shorter than about 1e-6 count as having no direction.
  if (glm::dot(forward, forward) < 1e-12f) return kIdentity;
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Looking straight along the hint: pick any perpendicular right axis.
    r = glm::cross(std::abs(f.z) < 0.9f ? axis::forward : axis::right, f);
  }
  r = glm::normalize(r);
  // Already of unit length, since f and r are perpendicular unit vectors. It replaces the hint,
  // which need not be perpendicular to f.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
float lerpClamped(float a, float b, float t) { return lerp(a, b, clamp01(t)); }
// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
// Equal ends give 0 instead of a division by zero. The ends may be reversed: 5 between 10 and 0
// gives 0.5.
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float moveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot and lets callers compare for arrival exactly.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // The zero test matters for a negative maxDistance, where the first test fails and d / len would
  // be 0 / 0.
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

float angleBetween(Vec2 a, Vec2 b) {
  const float den = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (den < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRad2Deg;
}

float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
float sqrMagnitude(Vec3 v) { return glm::dot(v, v); }
float magnitude(Vec3 v) { return glm::length(v); }
Vec3 normalizedOrZero(Vec3 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0);
}

// 2.5 gives 2 and 3.5 gives 4.
int roundHalfToEven(double v) {
  const double r = std::nearbyint(v);  // default rounding mode is to nearest, ties to even
  return truncateToInt(r);
}

int truncateToInt(double v) {
  // NaN and the limits are handled before the cast, because converting a double that doesn't fit
  // an int is undefined.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace hover
