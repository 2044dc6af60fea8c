#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A wheel of a car body: a ray down from its centre finds the ground, a
// spring holds the body up, motor torque drives it along its forward axis
// (turned by the steer angle, degrees, right positive) and brake torque holds
// it. The wheel touches nothing else and queries do not see it.
class WheelCollider : public Collider {
  ENGINE_BEHAVIOUR(WheelCollider, "Engine.WheelCollider")

 public:
  WheelCollider() = default;
  WheelCollider(const WheelCollider& other);

  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float suspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float distance) { suspensionDistance_ = distance; }
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees) { steerAngle_ = degrees; }
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float torque) { motorTorque_ = torque; }
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float torque) { brakeTorque_ = torque; }
  // Whether the wheel touched the ground in the last physics step.
  bool isGrounded() const { return grounded_; }
  void SetGrounded(bool grounded) { grounded_ = grounded; }

  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;
  std::unique_ptr<btCollisionShape> MakeShape() const override;

 private:
  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  float steerAngle_ = 0.0f;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  bool grounded_ = false;
};

}  // namespace engine
