#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider toward this side
  float separation = 0.0f;
};

}  // namespace engine
