#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  ENGINE_BEHAVIOUR(BoxCollider2D, "Engine.BoxCollider2D")

 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& other) = default;

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  // Centred on the object's position plus the offset, scaled with the object.
  Rect WorldRect() const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace engine
