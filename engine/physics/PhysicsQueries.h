#pragma once

#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;
class Transform;

// Where a ray looks: with among, only those objects (a list from ObjectsTouching, which holds every object a
// ray inside its box can hit); with leftOut, never at colliders under that object (a car's own parts, say).
struct RayScope {
  const std::vector<btCollisionObject*>* among = nullptr;
  const Transform* leftOut = nullptr;
};

// Ray casts, sphere casts and overlap tests on a physics world, with a layer
// mask and a choice of whether triggers count.
class PhysicsQueries {
 public:
  explicit PhysicsQueries(const PhysicsWorld& world) : world_(world) {}

  // The nearest hit along the ray.
  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                    QueryTriggerInteraction triggers, const RayScope& scope = {}) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers, const RayScope& scope = {}) const;
  // The objects whose bounds in the broadphase reach into box.
  std::vector<btCollisionObject*> ObjectsTouching(const Bounds& box) const;
  std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                       LayerMask mask, QueryTriggerInteraction triggers) const;
  std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                       QueryTriggerInteraction triggers) const;
  bool CheckSphere(Vector3 centre, float radius, LayerMask mask, QueryTriggerInteraction triggers) const;
  std::vector<Collider*> OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                    QueryTriggerInteraction triggers) const;
  bool CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                QueryTriggerInteraction triggers) const;

 private:
  std::vector<Collider*> Overlap(btCollisionShape& shape, Vector3 centre, Quaternion rotation, LayerMask mask,
                                 QueryTriggerInteraction triggers) const;

  const PhysicsWorld& world_;
};

}  // namespace engine
