/*
 * Gives the box collider its world-space size, bounds, nearest point and Bullet shape. All of them
 * start from WorldHalfExtents, so scale is applied in one place, and rotation and centre are added
 * afterwards.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  Reshape();
}

Vector3 BoxCollider::WorldHalfExtents() const {
  const Vector3 scaled = Vector3::Scale(size_, transform()->lossyScale()) * 0.5f;
  // A mirrored scale would make a half extent negative and turn the clamp ranges in ClosestPoint
  // inside out. Size x 2 at scale -3 gives -3 here, then 3.
  return {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
}

Bounds BoxCollider::bounds() const {
  const Vector3 half = WorldHalfExtents();
  const Quaternion rotation = WorldRotation();
  const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
  const float halves[3] = {half.x, half.y, half.z};
  Vector3 extents;
  // Each rotated axis adds its reach along every world axis. Half extents (1, 2, 3) turned 90
  // degrees about y give (3, 2, 1).
  for (int i = 0; i < 3; ++i) {
    extents.x += std::fabs(axes[i].x) * halves[i];
    extents.y += std::fabs(axes[i].y) * halves[i];
    extents.z += std::fabs(axes[i].z) * halves[i];
  }
  return Bounds(WorldCenter(), extents * 2.0f);
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
  const Quaternion rotation = WorldRotation();
  const Vector3 centre = WorldCenter();
  // Only rotation and position are undone; scale is already in the half extents. A point inside is
  // left unchanged by the clamp.
  const Vector3 local = Quaternion::Inverse(rotation) * (position - centre);
  const Vector3 half = WorldHalfExtents();
  const Vector3 clamped{Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                        Mathf::Clamp(local.z, -half.z, half.z)};
  return centre + rotation * clamped;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
  auto shape = std::make_unique<btBoxShape>(ToBullet(WorldHalfExtents()));
  // Bullet counts the margin within a box's half extents, so the outer size stays the same.
  shape->setMargin(0.0f);
  return shape;
}

}  // namespace engine
