#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The little of a perspective camera that picking needs: where it is, where
// it looks, its vertical field of view (degrees) and its screen in pixels.
struct CameraProjection {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60.0f;
  float pixelWidth = 1920.0f;
  float pixelHeight = 1080.0f;

  // The ray from the camera through a screen point (pixels, origin lower left).
  Ray ScreenPointToRay(Vector2 screenPoint) const;
};

}  // namespace engine
