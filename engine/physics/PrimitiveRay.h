#pragma once

#include <optional>

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

// A ray against one box, sphere or capsule of Bullet's, solved exactly instead of by Bullet's iterative convex
// cast: where the ray first enters the shape from outside. A ray that starts inside or on the shape does not
// hit it, as in Bullet.
class PrimitiveRay {
 public:
  struct Hit {
    btScalar fraction;  // of the way from the ray's start to its end
    btVector3 normal;   // world space, unit, facing the ray
  };

  // Whether Cast answers for the shape: an unscaled box, sphere or capsule.
  static bool Solves(const btCollisionShape& shape);
  // The ray from from to to against shape placed at pose; Solves(shape) must hold.
  static std::optional<Hit> Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& to);
};

}  // namespace engine
