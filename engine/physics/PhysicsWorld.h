#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDefaultMotionState;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
class PhysicsQueries;
class WheelVehicle;

// The 3D physics world of the engine, on Bullet. Colliders and bodies enter
// it when enabled and leave it when disabled; each fixed step it moves the
// bodies, then tells behaviours of trigger and collision contacts.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world, or null without an engine.
  static PhysicsWorld* Find();

  // Contacts count from this depth on; Bullet keeps points a little apart
  // as well, which are not touches yet.
  static constexpr float kTouchSlop = 1e-3f;

  void OnFixedStep(float fixedDeltaTime) override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Queries see the world as of the last step, plus colliders enabled since.
  const PhysicsQueries& queries() const { return *queries_; }

  // Bullet's own world, for comparisons and tools.
  btDiscreteDynamicsWorld& bullet() const { return *dynamics_; }

  // Called by colliders and bodies.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Rebuild(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void ApplySettings(Rigidbody& body);
  bool IsRegistered(const Collider& collider) const { return colliders_.count(&collider) != 0; }
  Rigidbody* BodyOf(const Collider& collider) const;
  Vector3 VelocityOf(const Rigidbody& body) const;
  Vector3 AngularVelocityOf(const Rigidbody& body) const;
  void SetVelocity(Rigidbody& body, Vector3 velocity);
  void SetAngularVelocity(Rigidbody& body, Vector3 velocity);
  void AddForce(Rigidbody& body, Vector3 force, ForceMode mode);
  void AddTorque(Rigidbody& body, Vector3 torque, ForceMode mode);
  // The collider behind a Bullet object (and compound child index), or null.
  Collider* ColliderOf(const btCollisionObject* object, int child) const;
  // Every collider behind a Bullet object: one standing alone, or a body's solids.
  std::vector<Collider*> CollidersOf(const btCollisionObject& object) const;
  bool Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const;
  // Whether two Bullet objects can ever touch: not two standing colliders, not
  // two parts of one body, not two solids of which none is dynamic.
  bool MayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  // MayTouch, and the layer matrix lets them.
  bool Interacts(const btCollisionObject& a, const btCollisionObject& b) const;

 private:
  struct BodyEntry;
  struct ColliderEntry;

  static constexpr int kColliderKind = 1;
  static constexpr int kBodyKind = 2;

  BodyEntry* NearestBody(const Collider& collider, const Rigidbody* excluded) const;
  void Attach(ColliderEntry& entry, BodyEntry* body);
  void Detach(ColliderEntry& entry);
  void PlaceStanding(ColliderEntry& entry);
  void RebuildBody(BodyEntry& body);
  void AddBodyToWorld(BodyEntry& body);
  void RemoveBodyFromWorld(BodyEntry& body);
  void ResolveMembersUnder(const Rigidbody& body, const Rigidbody* excluded);
  const BodyEntry* EntryOf(const Rigidbody& body) const;
  BodyEntry* EntryOf(const Rigidbody& body);
  bool IsDynamic(const btCollisionObject& object) const;
  bool IsTrigger(const btCollisionObject& object) const;
  int LayerOf(const btCollisionObject& object) const;
  const Rigidbody* OwnerBody(const btCollisionObject& object) const;

  void SyncFromScene();
  void SyncBodyFromScene(BodyEntry& body);
  void WriteBodiesToScene();
  void MoveFollowers(BodyEntry& body);
  void GatherContacts();
  void GatherSweeps(const BodyEntry& body);

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<PhysicsQueries> queries_;
  std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies_;
  std::vector<BodyEntry*> bodyOrder_;  // by registration, for a stable step
  std::array<std::uint32_t, LayerMask::kLayerCount> ignoredLayers_{};
  ContactTracker tracker_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
};

}  // namespace engine
