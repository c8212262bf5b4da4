#pragma once
// Conversions between the engine's glm types and Bullet's. Internal to the
// physics module: only its sources include Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "engine/core/Math.hpp"

namespace hover::bt {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform pose(Vec3 position, const Quat& rotation) { return btTransform(toBt(rotation), toBt(position)); }

// Equal bit for bit (so -0 is not 0): what a function of them gives is then equal too.
// Compared as bytes: a vector's three floats (Bullet's fourth is padding), a turn's four.
inline bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(float)) == 0; }
inline bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a[0], &b[0], 3 * sizeof(float)) == 0; }
inline bool sameBits(const Quat& a, const Quat& b) { return std::memcmp(&a[0], &b[0], 4 * sizeof(float)) == 0; }
inline bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return sameBits(a[0], b[0]) && sameBits(a[1], b[1]) && sameBits(a[2], b[2]);
}

}  // namespace hover::bt
