#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Rigidbody2D;

// An area of the 2D trigger world, in screen space (its object's x and y).
// Every 2D collider is a trigger; two of them meet when one has a body.
class Collider2D : public Behaviour {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  int layer() const;
  Rigidbody2D* attachedRigidbody() const;
  // The area as it stands now.
  virtual Rect WorldRect() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) = default;

 private:
  Vector2 offset_;
};

}  // namespace engine
