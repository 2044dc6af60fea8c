#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_BEHAVIOUR(SphereCollider, "Engine.SphereCollider")

 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& other) = default;

  float radius() const { return radius_; }
  void SetRadius(float radius);
  // The radius at the largest axis of the object's scale.
  float WorldRadius() const;

  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;
  std::unique_ptr<btCollisionShape> MakeShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
