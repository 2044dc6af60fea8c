#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape in the physics world. Enabled on an active object it takes part in
// contacts and queries; it belongs to the nearest rigid body on its object or
// above it, and stands still without one. Sizes are local and follow the
// object's lossy scale, taken again at each physics step when it changed; an
// object scaled to zero on every axis leaves its collider out until it grows.
class Collider : public Behaviour {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  bool isTrigger() const { return trigger_; }
  void SetIsTrigger(bool trigger);
  int layer() const;

  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape.
  virtual Bounds bounds() const = 0;
  // The point of the shape nearest to position; position itself when inside.
  virtual Vector3 ClosestPoint(Vector3 position) const = 0;

  // World pose of the shape's own frame (its centre, the object's rotation).
  Vector3 WorldCenter() const;
  Quaternion WorldRotation() const;
  // The Bullet shape at the object's current scale; null for shapes the
  // world does not collide (wheels).
  virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  Collider(const Collider& other) = default;
  // A size or flag changed: the world rebuilds this collider's shape.
  void Reshape();

 private:
  Vector3 center_;
  bool trigger_ = false;
};

}  // namespace engine
