/*
 * Reads a 2D position off the transform and hands over a requested move once.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/object/Transform.h"

namespace engine {

Vector2 Rigidbody2D::position() const { return transform()->position().XY(); }

std::optional<Vector2> Rigidbody2D::TakeMove() {
  // Copied before the reset, so a second call gets nothing.
  std::optional<Vector2> move = target_;
  target_.reset();
  return move;
}

}  // namespace engine
