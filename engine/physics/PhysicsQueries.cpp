/*
 * Answers casts and overlap tests with Bullet. Each query puts a collector on the stack, has raw
 * hits reported to it and reads the result out. The collectors turn a Bullet object and child
 * index back into a Collider and drop what the mask, the trigger choice or, for casts, the start
 * rule excludes. Casts work in fractions of the way, which are turned back into distances. Sphere
 * and box tests share Overlap, and the check forms only ask whether its list is empty.
 */
#include "engine/physics/PhysicsQueries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/object/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCaster.h"

namespace engine {

namespace {

// The shape info can be null, as for a shape without parts; -1 then says that no child was named.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Bullet wants finite rays; nothing in a town is farther than this.
btScalar FiniteDistance(float distance) { return std::min(distance, 1e5f); }

// A cast leaves out every collider it starts inside or touching: its probe at
// the start (a point for a ray) already reaches the collider.
bool StartsAgainst(const Collider& collider, Vector3 origin, float radius) {
  // For a sphere of radius 0.5 the reach is 0.5 plus the slop, for a ray the slop alone. Squares
  // are compared, which spares the root.
  const float reach = radius + PhysicsWorld::kTouchSlop;
  return (collider.ClosestPoint(origin) - origin).SqrMagnitude() <= reach * reach;
}

// Takes the hits of one ray in either of two modes: closestOnly keeps a single hit and shortens
// the ray to it, otherwise all accepted hits are gathered in the order they are reported, which
// need not be by distance.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld& world, LayerMask mask, QueryTriggerInteraction triggers, const Transform* leftOut,
               bool closestOnly, btVector3 from, btVector3 to)
      : world(world), mask(mask), triggers(triggers), leftOut(leftOut), closestOnly(closestOnly), from(from), to(to) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    Collider* collider = world.ColliderOf(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
    // Returning the fraction unchanged passes over this hit without shortening the ray, so a
    // collider behind it can still be found. The two refusals below do the same.
    if (!collider || !world.Accepts(*collider, mask, triggers)) return m_closestHitFraction;
    if (leftOut && collider->transform()->IsChildOf(leftOut)) return m_closestHitFraction;
    if (StartsAgainst(*collider, FromBullet(from), 0.0f)) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    // Bullet may give the normal in the object's own space; only the rotation is applied, since a
    // normal has no position.
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    // The fraction runs from 0 at the start to 1 at the end: on a ray of length 20, a hit at 0.25
    // lies 5 units away.
    const btScalar length = (to - from).length();
    RaycastHit hit{FromBullet(from.lerp(to, result.m_hitFraction)), FromBullet(normal.normalized()),
                   static_cast<float>(result.m_hitFraction * length), collider};
    // Bullet's own hasHit() looks at this field, so it is set in both modes.
    m_collisionObject = result.m_collisionObject;
    if (!closestOnly) {
      hits.push_back(hit);
      // The fraction keeps its starting value, so one hit does not cut off those farther along.
      return m_closestHitFraction;
    }
    // Overwrites without comparing: it counts on the caster reporting only hits nearer than
    // m_closestHitFraction, which the next line lowers.
    closest = hit;
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  const PhysicsWorld& world;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  const Transform* leftOut;
  bool closestOnly;
  btVector3 from;
  btVector3 to;
  std::vector<RaycastHit> hits;       // every hit, when not closestOnly
  std::optional<RaycastHit> closest;  // when closestOnly; a ray cast then allocates nothing
};

// The broadphase's objects in a box.
struct ObjectGatherer : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    // For a collision world's proxies, Bullet stores the collision object itself as the client
    // object.
    found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*> found;
};

// The ray through the whole world, or through the listed objects alone.
void Cast(btCollisionWorld& world, const btVector3& from, const btVector3& to,
          btCollisionWorld::RayResultCallback& callback, const std::vector<btCollisionObject*>* among) {
  RayCaster caster(from, to, callback);
  if (among) caster.Among(*among);
  else caster.ThroughWorld(world);
}

// Keeps the nearest accepted hit of a moving sphere. The start and radius are held only for the
// start rule, and the distance is left for SphereCast to fill in.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  ClosestSweep(const PhysicsWorld& world, LayerMask mask, QueryTriggerInteraction triggers, Vector3 origin,
               float radius)
      : world(world), mask(mask), triggers(triggers), origin(origin), radius(radius) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    Collider* collider = world.ColliderOf(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
    if (!collider || !world.Accepts(*collider, mask, triggers)) return m_closestHitFraction;
    // Without this, a sphere resting on the ground would hit the ground at once and never report
    // what lies ahead.
    if (StartsAgainst(*collider, origin, radius)) return m_closestHitFraction;
    // The fraction starts at 1, so a first hit at the very end of the sweep is still taken; after
    // that a tie keeps the earlier hit.
    if (result.m_hitFraction >= m_closestHitFraction && hit) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    m_closestHitFraction = result.m_hitFraction;
    // In a sweep Bullet gives the hit point in world space, in spite of the field's name, so it
    // needs no transform.
    hit = RaycastHit{FromBullet(result.m_hitPointLocal), FromBullet(normal.normalized()), 0.0f, collider};
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  Vector3 origin;
  float radius;
  std::optional<RaycastHit> hit;
};

// Gathers each accepted collider once, however many contact points it has with the probe.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld& world, const btCollisionObject& probe, LayerMask mask,
                   QueryTriggerInteraction triggers)
      : world(world), probe(probe), mask(mask), triggers(triggers) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // The distance is negative when shapes overlap and positive across a gap. Bullet can report
    // points that are only near, so gaps wider than the slop are dropped.
    if (point.getDistance() > PhysicsWorld::kTouchSlop) return 0;
    // Bullet may pass the probe as either side, so the collider and its child index have to be
    // taken from the other one.
    const bool probeIsA = a->getCollisionObject() == &probe;
    Collider* collider = world.ColliderOf(probeIsA ? b->getCollisionObject() : a->getCollisionObject(),
                                          probeIsA ? indexB : indexA);
    if (!collider || !world.Accepts(*collider, mask, triggers)) return 0;
    // Found by a linear search, which also keeps a collider made of many parts from being listed
    // twice.
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }
  const PhysicsWorld& world;
  const btCollisionObject& probe;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  std::vector<Collider*> found;
};

}  // namespace

std::optional<RaycastHit> PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                  QueryTriggerInteraction triggers, const RayScope& scope) const {
  const Vector3 unit = direction.Normalized();
  // Without a direction there is no ray to cast. The negated comparison also turns away a distance
  // that is not a number, which a plain <= 0 would let through.
  if (unit == Vector3::Zero() || !(maxDistance > 0.0f)) return std::nullopt;
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * FiniteDistance(maxDistance));
  RayCollector collector(world_, mask, triggers, scope.leftOut, true, from, to);
  Cast(world_.bullet(), from, to, collector, scope.among);
  return collector.closest;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers, const RayScope& scope) const {
  const Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero() || !(maxDistance > 0.0f)) return {};
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * FiniteDistance(maxDistance));
  // With closestOnly false, hits are collected instead of narrowed down to one.
  RayCollector collector(world_, mask, triggers, scope.leftOut, false, from, to);
  Cast(world_.bullet(), from, to, collector, scope.among);
  // Sorting takes a buffer from the heap, which a single hit does not need.
  if (collector.hits.size() > 1)
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // The list is a member of the local collector, so without the move it would be copied on return.
  return std::move(collector.hits);
}

// Compares only the bounding boxes in Bullet's broadphase, so an object may be listed although its
// real shape misses the box. The list has the form that a ray's scope takes as among.
std::vector<btCollisionObject*> PhysicsQueries::ObjectsTouching(const Bounds& box) const {
  ObjectGatherer gatherer;
  world_.bullet().getBroadphase()->aabbTest(ToBullet(box.Min()), ToBullet(box.Max()), gatherer);
  return gatherer.found;
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggerInteraction triggers) const {
  const Vector3 unit = direction.Normalized();
  // Unlike OverlapSphere, a cast turns away a radius of zero; a ray does that job.
  if (unit == Vector3::Zero() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
  const btScalar distance = FiniteDistance(maxDistance);
  btSphereShape sphere(radius);
  ClosestSweep collector(world_, mask, triggers, origin, radius);
  // A sphere looks the same however it is turned, so both ends use the identity rotation and only
  // the position moves.
  const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + unit * distance));
  world_.bullet().convexSweepTest(&sphere, from, to, collector);
  if (!collector.hit) return std::nullopt;
  // Uses the shortened distance, not maxDistance: with no limit given, a fraction of 0.25 means
  // 25000 units, while a quarter of infinity would still be infinite.
  collector.hit->distance = static_cast<float>(collector.m_closestHitFraction * distance);
  return collector.hit;
}

std::vector<Collider*> PhysicsQueries::Overlap(btCollisionShape& shape, Vector3 centre, Quaternion rotation,
                                             LayerMask mask, QueryTriggerInteraction triggers) const {
  // The probe is never added to the world and only borrows the shape, which the caller has to keep
  // alive until this returns.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBullet(centre, rotation));
  OverlapCollector collector(world_, probe, mask, triggers);
  world_.bullet().contactTest(&probe, collector);
  // Bullet's reporting order depends on its inner structures; sorting by serial gives callers the
  // same order each time, oldest first.
  std::sort(collector.found.begin(), collector.found.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  return collector.found;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) const {
  // Zero is allowed and tests a single point; negative values and not-a-number find nothing.
  if (!(radius >= 0.0f)) return {};
  btSphereShape sphere(radius);
  return Overlap(sphere, centre, Quaternion::Identity(), mask, triggers);
}

bool PhysicsQueries::CheckSphere(Vector3 centre, float radius, LayerMask mask, QueryTriggerInteraction triggers) const {
  return !OverlapSphere(centre, radius, mask, triggers).empty();
}

std::vector<Collider*> PhysicsQueries::OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation,
                                                LayerMask mask, QueryTriggerInteraction triggers) const {
  // Negative half extents become zero on their own axis: (1, -2, 1) tests a flat square, not
  // nothing.
  btBoxShape box(ToBullet(Vector3::Max(halfExtents, Vector3::Zero())));
  // Without a collision margin, the test works from the half extents as given.
  box.setMargin(0.0f);
  return Overlap(box, centre, rotation.Normalized(), mask, triggers);
}

bool PhysicsQueries::CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                            QueryTriggerInteraction triggers) const {
  // Builds the full sorted list just to see whether it is empty, so it costs as much as
  // OverlapBox.
  return !OverlapBox(centre, halfExtents, rotation, mask, triggers).empty();
}

}  // namespace engine
