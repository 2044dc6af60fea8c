#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

// One hit of a ray or sphere cast. The collider is valid for the frame of the query.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
