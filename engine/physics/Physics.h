/*
 * Declares a static front that holds no state of its own. Casts move a point or a sphere along a
 * direction; overlap and check calls test a volume that stands still. Forms with a RaycastHit fill
 * it only when they return true, and list forms return an empty vector on a miss. The default mask
 * differs between the calls.
 */
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Enough for the pointers returned below; code that uses a found collider needs its full header.
class Collider;

// Queries and settings of the current engine's physics world, for game code.
// Without an engine every query misses.
class Physics {
 public:
  // Means no limit of the caller's own; PhysicsQueries still cuts each cast to 100000 units.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The distance comes before the mask, and a LayerMask converts to a number. A mask passed as the
  // third argument therefore compiles and is taken as the distance: a mask of 16 casts 16 units
  // with the default layers.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The distance of the hit is how far the sphere's centre travelled.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask = LayerMask::Everything(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The default mask leaves out "Ignore Raycast", while that of OverlapSphere takes in every
  // layer. With defaults, a collider on layer 2 can be listed there and still not make this true.
  static bool CheckSphere(Vector3 centre, float radius, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Half extents of (1, 1, 1) test a box two units wide on each side; negative parts count as
  // zero.
  static std::vector<Collider*> OverlapBox(Vector3 centre, Vector3 halfExtents,
                                           Quaternion rotation = Quaternion::Identity(),
                                           LayerMask mask = LayerMask::Everything(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity(),
                       LayerMask mask = LayerMask::DefaultRaycastLayers(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  // True when there is no world.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
