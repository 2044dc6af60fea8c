#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

// One ray through Bullet objects with the answers btCollisionWorld::rayTest gives, the same objects reached in
// the same order and told to the same callback, but with boxes, spheres, capsules and compounds of them solved
// exactly (PrimitiveRay) instead of by Bullet's iterative convex cast; any other shape goes to Bullet's own test.
class RayCaster : public btBroadphaseRayCallback {
 public:
  RayCaster(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback);

  // Every object in the world's broadphase whose box the ray crosses.
  void ThroughWorld(btCollisionWorld& world);
  // Only these objects, each as the broadphase would find it.
  void Among(const std::vector<btCollisionObject*>& objects);
  // The object's shape alone, as Bullet's rayTestSingle tests it.
  void Against(btCollisionObject& object);

  bool process(const btBroadphaseProxy* proxy) override;

 private:
  bool Reaches(const btCollisionObject& object) const;
  // Whether every shape the object is made of is one PrimitiveRay solves.
  static bool Solvable(const btCollisionShape& shape);
  void Tell(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child);

  btVector3 from_;
  btVector3 to_;
  btCollisionWorld::RayResultCallback& callback_;
};

}  // namespace engine
