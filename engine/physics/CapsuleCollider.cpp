/*
 * Treats a capsule as a segment with a radius around it. WorldRadius, WorldHalfSegment and
 * WorldAxis apply scale and rotation, and the bounds, nearest point and Bullet shape are all built
 * from these three.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Reshape();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::WarningF("Capsule direction {0} is not an axis (0, 1 or 2); it stays {1}", axis, direction_);
    return;
  }
  direction_ = axis;
  Reshape();
}

float CapsuleCollider::WorldRadius() const {
  const Vector3 scale = transform()->lossyScale();
  // The caps stay round, so the larger of the two scales across the axis wins. Radius 0.5 along y
  // at scale (1, 3, 2) gives 1.
  float widest = 0.0f;
  for (int axis = 0; axis < 3; ++axis)
    if (axis != direction_) widest = std::max(widest, std::fabs(AxisOf(scale, axis)));
  return std::fabs(radius_) * widest;
}

float CapsuleCollider::WorldHalfSegment() const {
  const float length = std::fabs(height_ * AxisOf(transform()->lossyScale(), direction_));
  // The caps are part of the height. Height 2 at y scale 3 is 6 long; with world radius 1 the half
  // segment is 2. A capsule shorter than its two caps becomes a sphere, with 0 here.
  return std::max(0.0f, length * 0.5f - WorldRadius());
}

Vector3 CapsuleCollider::WorldAxis() const {
  const Vector3 local = direction_ == 0 ? Vector3::Right() : direction_ == 1 ? Vector3::Up() : Vector3::Forward();
  return WorldRotation() * local;
}

Bounds CapsuleCollider::bounds() const {
  const Vector3 centre = WorldCenter();
  const Vector3 tip = WorldAxis() * WorldHalfSegment();
  const Vector3 r = Vector3::One() * WorldRadius();
  // The box starts as a point at one cap centre, grows to the other, then gains a full diameter on
  // each axis.
  Bounds box(centre - tip, Vector3::Zero());
  box.Encapsulate(centre + tip);
  box.size += r * 2.0f;
  return box;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
  const Vector3 centre = WorldCenter();
  const Vector3 axis = WorldAxis();
  const float half = WorldHalfSegment();
  const float along = Mathf::Clamp(Vector3::Dot(position - centre, axis), -half, half);
  const Vector3 spine = centre + axis * along;
  const Vector3 offset = position - spine;
  const float r = WorldRadius();
  // This also covers a point exactly on the segment, where the offset has no direction to
  // normalize.
  if (offset.SqrMagnitude() <= r * r) return position;
  return spine + offset.Normalized() * r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
  const float r = WorldRadius();
  // Bullet measures a capsule's height between the cap centres, without the caps.
  const float segment = WorldHalfSegment() * 2.0f;
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, segment);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, segment);
  return std::make_unique<btCapsuleShape>(r, segment);
}

}  // namespace engine
