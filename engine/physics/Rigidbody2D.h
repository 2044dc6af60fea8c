#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

// A kinematic body of the 2D trigger world: it goes where it is told, at the
// next fixed step, and carries the 2D colliders on its object and below.
class Rigidbody2D : public Behaviour {
  ENGINE_BEHAVIOUR(Rigidbody2D, "Engine.Rigidbody2D")

 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other) : Behaviour(other) {}

  Vector2 position() const;
  // Asks for this position at the next fixed step; the last ask wins.
  void MovePosition(Vector2 position) { target_ = position; }
  // Called by the 2D world at the fixed step: the move asked for, if any.
  std::optional<Vector2> TakeMove();

 private:
  std::optional<Vector2> target_;
};

}  // namespace engine
