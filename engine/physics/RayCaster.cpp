#include "engine/physics/RayCaster.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>

#include "engine/physics/PrimitiveRay.h"

namespace engine {

namespace {

// A compound's children in the order its tree finds them along the ray, as Bullet visits them.
template <typename Visit>
struct ChildVisitor : btDbvt::ICollide {
  explicit ChildVisitor(Visit& visit) : visit(visit) {}
  void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }
  Visit& visit;
};

}  // namespace

RayCaster::RayCaster(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
    : from_(from), to_(to), callback_(callback) {
  // As Bullet's world ray test sets up its broadphase walk, so a grazing ray reaches the same boxes.
  btVector3 direction = to - from;
  direction.normalize();
  for (int axis = 0; axis < 3; ++axis) {
    m_rayDirectionInverse[axis] =
        direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
    m_signs[axis] = m_rayDirectionInverse[axis] < btScalar(0);
  }
  m_lambda_max = direction.dot(to - from);
}

void RayCaster::ThroughWorld(btCollisionWorld& world) { world.getBroadphase()->rayTest(from_, to_, *this); }

void RayCaster::Among(const std::vector<btCollisionObject*>& objects) {
  for (btCollisionObject* object : objects)
    if (Reaches(*object)) process(object->getBroadphaseHandle());
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
  if (callback_.m_closestHitFraction == btScalar(0)) return false;  // nothing can come nearer
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  if (callback_.needsCollision(object->getBroadphaseHandle())) Against(*object);
  return true;
}

// The ray against the object's box in the tree, with the numbers the tree's own walk uses.
bool RayCaster::Reaches(const btCollisionObject& object) const {
  const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
  if (!proxy || !proxy->leaf) return false;
  const btVector3 bounds[2] = {proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs()};
  btScalar entry = 1;
  return btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0, m_lambda_max);
}

bool RayCaster::Solvable(const btCollisionShape& shape) {
  if (!shape.isCompound()) return PrimitiveRay::Solves(shape);
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  if (compound.getLocalScaling() != btVector3(1, 1, 1)) return false;
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!PrimitiveRay::Solves(*compound.getChildShape(i))) return false;
  return true;
}

void RayCaster::Against(btCollisionObject& object) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (!Solvable(shape)) {
    btTransform fromPose(btMatrix3x3::getIdentity(), from_);
    btTransform toPose(btMatrix3x3::getIdentity(), to_);
    btCollisionWorld::rayTestSingle(fromPose, toPose, &object, &shape, pose, callback_);
    return;
  }
  if (!shape.isCompound()) {
    Tell(object, shape, pose, -1);
    return;
  }
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  auto visit = [&](int child) {
    Tell(object, *compound.getChildShape(child), pose * compound.getChildTransform(child), child);
  };
  if (const btDbvt* tree = compound.getDynamicAabbTree()) {
    ChildVisitor visitor(visit);
    btDbvt::rayTest(tree->m_root, pose.invXform(from_), pose.invXform(to_), visitor);
    return;
  }
  for (int child = 0; child < compound.getNumChildShapes(); ++child) visit(child);
}

// A hit nearer than the callback's nearest goes to it, as Bullet reports a convex shape's hit: the normal in
// world space and, for a compound's child, the child's index.
void RayCaster::Tell(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                     int child) {
  const std::optional<PrimitiveRay::Hit> hit = PrimitiveRay::Cast(shape, pose, from_, to_);
  if (!hit || !(hit->fraction < callback_.m_closestHitFraction)) return;
  btCollisionWorld::LocalShapeInfo info{-1, child};
  btCollisionWorld::LocalRayResult result(&object, child < 0 ? nullptr : &info, hit->normal, hit->fraction);
  callback_.addSingleResult(result, true);
}

}  // namespace engine
