#pragma once

#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class Collider;
class PhysicsWorld;
class Transform;

// Many ray casts that stay inside one small box of the world, such as a fan of
// short rays round a wheel: the objects that reach into the box are found once,
// and each ray is tested against those alone instead of the whole town. Every
// ray gets the hits Physics::RaycastAll gives it, less those on colliders under
// the left-out object (a car's own parts, say); a ray that leaves the box is
// cast on the whole world. Made and used within a frame, while nothing moves.
class RaycastRegion {
 public:
  // On the current engine's world; without one every ray misses.
  RaycastRegion(const Bounds& box, LayerMask mask, QueryTriggerInteraction triggers,
                const Transform* leftOut = nullptr);

  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) const;
  // The nearest of the hits RaycastAll gives.
  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance) const;
  // Whether nothing in the box can be hit: every ray that stays inside misses.
  bool Empty() const { return objects_.empty(); }

 private:
  static constexpr float kGatherSlop = 1e-3f;  // metres

  RayScope ScopeOf(Vector3 origin, Vector3 direction, float maxDistance) const;
  bool Counts(const Collider& collider) const;
  bool MayBeHit(const btCollisionObject& object) const;

  const PhysicsWorld* world_;
  Bounds box_;
  LayerMask mask_;
  QueryTriggerInteraction triggers_;
  const Transform* leftOut_;
  std::vector<btCollisionObject*> objects_;
};

}  // namespace engine
