/*
 * Works out the upright rectangle a 2D box covers from its object's position and scale; the
 * object's own rotation is not applied to it.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

Rect BoxCollider2D::WorldRect() const {
  const Vector3 scale = transform()->lossyScale();
  // Width and height must not go negative under a mirrored scale; the offset below keeps its sign.
  const Vector2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
  const Vector2 centre = transform()->position().XY() + Vector2(offset().x * scale.x, offset().y * scale.y);
  return Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

}  // namespace engine
