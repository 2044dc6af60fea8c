/*
 * Measures a sphere in world space: bounds, closest point and Bullet shape all take their size
 * from WorldRadius, so they agree under any scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

float SphereCollider::WorldRadius() const {
  const Vector3 scale = transform()->lossyScale();
  // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Bounds SphereCollider::bounds() const { return Bounds(WorldCenter(), Vector3::One() * (2.0f * WorldRadius())); }

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
  const Vector3 centre = WorldCenter();
  const Vector3 offset = position - centre;
  const float r = WorldRadius();
  // A point inside or on the sphere is its own answer, so the centre's zero offset is never
  // normalized.
  if (offset.SqrMagnitude() <= r * r) return position;
  return centre + offset.Normalized() * r;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const {
  return std::make_unique<btSphereShape>(WorldRadius());
}

}  // namespace engine
