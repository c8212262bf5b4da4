#pragma once
// Conversions between the engine's glm types and Bullet's. Internal to the
// physics module: only its sources include Bullet.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.hpp"

namespace hover::bt {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform pose(Vec3 position, const Quat& rotation) { return btTransform(toBt(rotation), toBt(position)); }

}  // namespace hover::bt
