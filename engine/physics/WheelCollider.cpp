/*
 * Gives a wheel the extents of a ball of its radius but no collision shape. Unlike the sphere
 * collider, it uses the radius without the object's scale.
 */
#include "engine/physics/WheelCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

// grounded_ is left out, so a copy starts off the ground.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Collider(other),
      radius_(other.radius_),
      suspensionDistance_(other.suspensionDistance_),
      steerAngle_(other.steerAngle_),
      motorTorque_(other.motorTorque_),
      brakeTorque_(other.brakeTorque_) {}

Bounds WheelCollider::bounds() const { return Bounds(WorldCenter(), Vector3::One() * (2.0f * radius_)); }

Vector3 WheelCollider::ClosestPoint(Vector3 position) const {
  const Vector3 centre = WorldCenter();
  const Vector3 offset = position - centre;
  // Only points outside the radius are pulled to the surface, which needs a nonzero offset.
  if (offset.SqrMagnitude() <= radius_ * radius_) return position;
  return centre + offset.Normalized() * radius_;
}

std::unique_ptr<btCollisionShape> WheelCollider::MakeShape() const { return nullptr; }

}  // namespace engine
