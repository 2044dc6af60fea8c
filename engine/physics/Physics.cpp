/*
 * Forwards each static call to the physics world of the current engine, which is looked up anew on
 * every call, so no pointer is kept that could outlive the engine. Queries go through the world's
 * PhysicsQueries, settings to the world itself. Without a world, casts and checks return false,
 * lists come back empty, setters do nothing and getters return fixed defaults.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Runs the same cast as the form with a hit and drops the details, so both forms agree on what is
// hit.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) return false;
  const std::optional<RaycastHit> found = world->queries().Raycast(origin, direction, maxDistance, mask, triggers);
  // Written only on a hit: after a miss the caller's hit keeps what it held before, so the return
  // value has to be checked first.
  if (found) hit = *found;
  return found.has_value();
}

// The ray's direction need not have length one, since PhysicsQueries normalises it; maxDistance is
// measured in world units, not in multiples of the direction.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world ? world->queries().RaycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) return false;
  const std::optional<RaycastHit> found = world->queries().SphereCast(origin, radius, direction, maxDistance, mask, triggers);
  // As with a ray, a miss leaves the caller's hit as it was.
  if (found) hit = *found;
  return found.has_value();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world ? world->queries().OverlapSphere(centre, radius, mask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(Vector3 centre, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world && world->queries().CheckSphere(centre, radius, mask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                                           QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world ? world->queries().OverlapBox(centre, halfExtents, rotation, mask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                       QueryTriggerInteraction triggers) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world && world->queries().CheckBox(centre, halfExtents, rotation, mask, triggers);
}

Vector3 Physics::gravity() {
  const PhysicsWorld* world = PhysicsWorld::Find();
  // This answer also comes back after a SetGravity made without a world, because that call stores
  // nothing.
  return world ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  const PhysicsWorld* world = PhysicsWorld::Find();
  // No world reads as true here, while GetIgnoreLayerCollision reads as false.
  return !world || world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Without a world the request is dropped, not kept for later, so layer rules have to be set
  // while an engine exists.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine
