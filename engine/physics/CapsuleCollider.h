#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z); height counts the caps.
class CapsuleCollider : public Collider {
  ENGINE_BEHAVIOUR(CapsuleCollider, "Engine.CapsuleCollider")

 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other) = default;

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  // Out of 0-2 is a warning and the axis stays.
  void SetDirection(int axis);

  float WorldRadius() const;
  // Half the distance between the centres of the two caps.
  float WorldHalfSegment() const;
  Vector3 WorldAxis() const;

  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;
  std::unique_ptr<btCollisionShape> MakeShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
