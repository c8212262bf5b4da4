#pragma once
// Vector aliases and the engine's angle conventions: y up, z forward, x right;
// Euler angles in degrees applied z, then x, then y, read back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hover {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

inline constexpr Quat kIdentity{1, 0, 0, 0};  // glm order: w, x, y, z

// Rotation from Euler degrees: about z first, then x, then y.
Quat fromEuler(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 toEuler(const Quat& q);
// toEuler(q).y alone, at less cost: the heading of a rotation.
float yawOf(const Quat& q);
// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);
// Signed shortest difference b - a in degrees, in (-180, 180].
float deltaAngle(float a, float b);

// Rotation whose forward (z) axis points along `forward`, with `up` as the up hint.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

float lerp(float a, float b, float t);        // unclamped
float lerpClamped(float a, float b, float t); // t clamped to 0..1
float lerpAngle(float a, float b, float t);   // along the shorter way, degrees
float inverseLerp(float a, float b, float v);
float clamp01(float v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
Quat slerp(const Quat& a, const Quat& b, float t);
float angleBetween(Vec2 a, Vec2 b);  // unsigned, degrees
float distance(Vec3 a, Vec3 b);
float sqrMagnitude(Vec3 v);
float magnitude(Vec3 v);
Vec3 normalizedOrZero(Vec3 v);

// Half to even, as the game's money and time rounding expects.
int roundHalfToEven(double v);
// Toward zero, saturating at the int range.
int truncateToInt(double v);

}  // namespace hover
