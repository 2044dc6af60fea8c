/*
 * Turns a screen pixel into a world ray by placing it on a plane one unit ahead of the camera and
 * rotating that point.
 */
#include "engine/physics/CameraProjection.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Ray CameraProjection::ScreenPointToRay(Vector2 screenPoint) const {
  // A zero or negative screen size becomes 1, which keeps the divisions finite.
  const float height = pixelHeight > 0.0f ? pixelHeight : 1.0f;
  const float width = pixelWidth > 0.0f ? pixelWidth : 1.0f;
  const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * width / height;
  // Pixels map to -1..1 before scaling: at width 1920, x 960 gives 0 and 1440 gives 0.5.
  const float x = (screenPoint.x / width * 2.0f - 1.0f) * halfWidth;
  const float y = (screenPoint.y / height * 2.0f - 1.0f) * halfHeight;
  return Ray(position, rotation * Vector3(x, y, 1.0f));
}

}  // namespace engine
