/*
 * Overloads choose the conversion by argument type in both directions, so physics code can hand
 * values to Bullet and back without naming components.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Our vectors and rotations carry the same numbers as Bullet's; only the
// types differ.
namespace engine {

inline btVector3 ToBullet(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
  // btTransform takes the rotation first, the reverse of this function's order.
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
  // Bullet's scalar is double in double-precision builds, hence the explicit narrowing.
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline Quaternion FromBullet(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                    static_cast<float>(q.w()));
}

}  // namespace engine
