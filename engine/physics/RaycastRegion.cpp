#include "engine/physics/RaycastRegion.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastRegion::RaycastRegion(const Bounds& box, LayerMask mask, QueryTriggerInteraction triggers,
                             const Transform* leftOut)
    : world_(PhysicsWorld::Find()), box_(box), mask_(mask), triggers_(triggers), leftOut_(leftOut) {
  if (!world_) return;
  // A touch larger, so a ray that grazes the box's side still finds what the side touches.
  objects_ = world_->queries().ObjectsTouching(Bounds(box.center, box.size + Vector3::One() * kGatherSlop));
  std::erase_if(objects_, [this](const btCollisionObject* object) { return !MayBeHit(*object); });
}

std::vector<RaycastHit> RaycastRegion::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) const {
  if (!world_) return {};
  return world_->queries().RaycastAll(origin, direction, maxDistance, mask_, triggers_,
                                      ScopeOf(origin, direction, maxDistance));
}

std::optional<RaycastHit> RaycastRegion::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
  if (!world_) return std::nullopt;
  return world_->queries().Raycast(origin, direction, maxDistance, mask_, triggers_,
                                   ScopeOf(origin, direction, maxDistance));
}

// The box is convex: a ray whose two ends are in it stays in it, and meets only what reaches into it.
RayScope RaycastRegion::ScopeOf(Vector3 origin, Vector3 direction, float maxDistance) const {
  const bool inside = box_.Contains(origin) && box_.Contains(origin + direction.Normalized() * maxDistance);
  return RayScope{inside ? &objects_ : nullptr, leftOut_};
}

bool RaycastRegion::Counts(const Collider& collider) const {
  return !leftOut_ || !collider.transform()->IsChildOf(leftOut_);
}

// An object none of whose colliders a ray would keep (a trigger the rays ignore, the left-out object's own
// parts) is not tested.
bool RaycastRegion::MayBeHit(const btCollisionObject& object) const {
  const std::vector<Collider*> colliders = world_->CollidersOf(object);
  return std::any_of(colliders.begin(), colliders.end(), [this](const Collider* collider) {
    return world_->Accepts(*collider, mask_, triggers_) && Counts(*collider);
  });
}

}  // namespace engine
