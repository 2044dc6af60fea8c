/*
 * Declares a box collider whose one setting of its own is its size; pose, trigger flag and
 * registration come from Collider.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_BEHAVIOUR(BoxCollider, "Engine.BoxCollider")

 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) = default;

  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);
  // Half of size at the object's scale.
  Vector3 WorldHalfExtents() const;

  Bounds bounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;
  std::unique_ptr<btCollisionShape> MakeShape() const override;

 private:
  // Full edge lengths before scale. Signs are kept here and dropped in WorldHalfExtents.
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
