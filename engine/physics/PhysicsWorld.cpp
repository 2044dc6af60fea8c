/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. A collider and a body
 * each get a heap entry here, and the Bullet objects point back to it through their user pointer,
 * with the user index telling which kind it is. Attach and Detach move a collider between standing
 * alone and belonging to a body, whose solids share one compound that RebuildBody makes anew. A
 * fixed step pulls scene changes in, simulates, writes poses back, detects contacts again at the
 * new poses, and hands contacts and swept trigger passes to the tracker for delivery.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelVehicle.h"

namespace engine {

namespace {

// Pairs of two standing colliders or of two parts of one body never meet.
// Layers are left to the dispatcher: the matrix may change while a pair lasts.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  // Bullet asks this when two boxes begin to overlap and keeps the answer for as long as the pair
  // lasts. A change in what MayTouch reads, such as a body turning kinematic, therefore needs the
  // object taken out and added again, as ApplySettings does.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return world_.MayTouch(*static_cast<const btCollisionObject*>(a->m_clientObject),
                            *static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const PhysicsWorld& world_;
};

// The layer matrix may change at any time, so it is asked again every step.
class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
      : btCollisionDispatcher(configuration), world_(world) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && world_.Interacts(*a, *b);
  }

 private:
  const PhysicsWorld& world_;
};

// For a compound, Bullet's sweep puts the child index in m_triangleIndex. Without shape info the
// result is -1, which ColliderOf refuses for a body and ignores for a collider with its own
// object.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

}  // namespace

// A collider in the world: its shape, and its Bullet object when it stands
// alone or is a trigger riding on a body.
struct PhysicsWorld::ColliderEntry {
  Collider* collider = nullptr;
  // Null at zero scale. Bullet objects and the body's compound hold it by raw pointer, so Detach
  // has to come before Attach replaces it.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // standing alone or following a body as a trigger
  BodyEntry* body = nullptr;
  // The collider's pose in the body's frame, set by Attach when there is a body. Body pose times
  // this gives the collider's world pose.
  std::unique_ptr<btTransform> localToBody;
  const Transform* parent = nullptr;  // a new parent may bring a new body
  Vector3 builtScale;                 // the lossy scale the shape was made at
};

// A body in the world: its compound of solid colliders and its members.
struct PhysicsWorld::BodyEntry {
  Rigidbody* body = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderEntry*> members;  // solids, triggers and wheels
  // The position in this list equals the child index in the compound; ColliderOf turns contact
  // indices into colliders on that basis.
  std::vector<ColliderEntry*> solids;   // in compound order
  std::unique_ptr<WheelVehicle> vehicle;
  // The pose the scene held after the last write or rebuild. A transform that differs from it was
  // moved from outside, and SyncBodyFromScene then takes the scene's pose over the simulated one.
  Vector3 writtenPosition;
  Quaternion writtenRotation;
  // The pose at the start of the current step, from which GatherSweeps sweeps. Null until the
  // first SyncBodyFromScene.
  std::unique_ptr<btTransform> previousPose;
};

// The dynamics world borrows the dispatcher, broadphase and solver as raw pointers. They are
// declared before it in the class, so they are built first and destroyed last.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>(*this)),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
  queries_ = std::make_unique<PhysicsQueries>(*this);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  dynamics_->setGravity(ToBullet(gravity_));
  // Bullet recomputes the boxes of active objects only; standing colliders rest (PlaceStanding), and their
  // boxes move with them in SyncFromScene.
  dynamics_->setForceUpdateAllAabbs(false);
}

// The entries are declared after dynamics_ and so die before it. Their objects must leave the
// world here, or Bullet's own teardown would reach freed objects. A vehicle goes before the rigid
// body it was built on.
PhysicsWorld::~PhysicsWorld() {
  for (auto& [body, entry] : bodies_) {
    entry->vehicle.reset();
    if (entry->rigid) dynamics_->removeRigidBody(entry->rigid.get());
  }
  for (auto& [collider, entry] : colliders_)
    if (entry->object) dynamics_->removeCollisionObject(entry->object.get());
}

PhysicsWorld* PhysicsWorld::Find() { return Engine::Exists() ? &Engine::Current().System<PhysicsWorld>() : nullptr; }

// Bodies carry BT_DISABLE_WORLD_GRAVITY, so Bullet's world gravity does not reach them. The new
// value must be stored first, because ApplySettings hands gravity_ to one body after another.
void PhysicsWorld::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  for (BodyEntry* body : bodyOrder_) ApplySettings(*body->body);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
    Log::WarningF("Layer collision {0} / {1} is out of range 0-31; nothing changed", layerA, layerB);
    return;
  }
  // The matrix is kept symmetric because GetIgnoreLayerCollision reads just one row. Ignoring
  // layers 2 and 5 sets bit 5 (32) in row 2 and bit 2 (4) in row 5.
  const std::uint32_t bitA = 1u << layerA;
  const std::uint32_t bitB = 1u << layerB;
  if (ignore) {
    ignoredLayers_[layerA] |= bitB;
    ignoredLayers_[layerB] |= bitA;
  } else {
    ignoredLayers_[layerA] &= ~bitB;
    ignoredLayers_[layerB] &= ~bitA;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) return false;
  return (ignoredLayers_[layerA] & (1u << layerB)) != 0;
}

// ---- who is who ----

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) const {
  // The child index matters only for a body. An object with its own collider entry answers with
  // that collider whatever the index, while a body gives null for an index outside its solids, -1
  // included.
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderKind) return static_cast<ColliderEntry*>(object->getUserPointer())->collider;
  if (object->getUserIndex() != kBodyKind) return nullptr;
  const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
  if (child < 0 || child >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[child]->collider;
}

std::vector<Collider*> PhysicsWorld::CollidersOf(const btCollisionObject& object) const {
  if (object.getUserIndex() == kColliderKind) return {static_cast<ColliderEntry*>(object.getUserPointer())->collider};
  std::vector<Collider*> found;
  if (object.getUserIndex() != kBodyKind) return found;
  for (const ColliderEntry* solid : static_cast<const BodyEntry*>(object.getUserPointer())->solids)
    found.push_back(solid->collider);
  return found;
}

// A trigger riding on a body is a separate Bullet object but still answers with that body, which
// lets MayTouch keep it from meeting the body's own solids. Null means it stands alone.
const Rigidbody* PhysicsWorld::OwnerBody(const btCollisionObject& object) const {
  if (object.getUserIndex() == kBodyKind) return static_cast<const BodyEntry*>(object.getUserPointer())->body;
  if (object.getUserIndex() != kColliderKind) return nullptr;
  const BodyEntry* body = static_cast<const ColliderEntry*>(object.getUserPointer())->body;
  return body ? body->body : nullptr;
}

bool PhysicsWorld::IsTrigger(const btCollisionObject& object) const {
  return object.getUserIndex() == kColliderKind &&
         static_cast<const ColliderEntry*>(object.getUserPointer())->collider->isTrigger();
}

bool PhysicsWorld::IsDynamic(const btCollisionObject& object) const {
  return object.getUserIndex() == kBodyKind &&
         !static_cast<const BodyEntry*>(object.getUserPointer())->body->isKinematic();
}

// A body answers with the layer of its own game object, though its colliders may sit on children
// with other layers. Contact gathering therefore checks the layers of the two colliders as well.
int PhysicsWorld::LayerOf(const btCollisionObject& object) const {
  if (object.getUserIndex() == kBodyKind)
    return static_cast<const BodyEntry*>(object.getUserPointer())->body->gameObject()->layer();
  if (object.getUserIndex() == kColliderKind)
    return static_cast<const ColliderEntry*>(object.getUserPointer())->collider->layer();
  return 0;
}

bool PhysicsWorld::MayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  const Rigidbody* bodyA = OwnerBody(a);
  const Rigidbody* bodyB = OwnerBody(b);
  // Two standing colliders both have a null owner, so this test comes before the comparison of
  // owners. Past both tests, a kinematic body still meets a standing trigger but not a standing
  // solid, since neither of those two is dynamic.
  if (!bodyA && !bodyB) return false;
  if (bodyA == bodyB) return false;
  return IsTrigger(a) || IsTrigger(b) || IsDynamic(a) || IsDynamic(b);
}

bool PhysicsWorld::Interacts(const btCollisionObject& a, const btCollisionObject& b) const {
  return MayTouch(a, b) && !GetIgnoreLayerCollision(LayerOf(a), LayerOf(b));
}

bool PhysicsWorld::Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const {
  if (!mask.Contains(collider.layer())) return false;
  // The trigger choice concerns triggers alone; a solid on an accepted layer passes whatever the
  // choice. UseGlobal defers to the world's own setting, and a value other than Collide refuses.
  if (!collider.isTrigger()) return true;
  if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers_;
  return triggers == QueryTriggerInteraction::Collide;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
  // A registered collider answers with the body it was last attached to, so after a change of
  // parent the old body stands until the next SyncFromScene. An unregistered one searches its
  // parents instead.
  if (auto it = colliders_.find(&collider); it != colliders_.end())
    return it->second->body ? it->second->body->body : nullptr;
  return collider.GetComponentInParent<Rigidbody>();
}

const PhysicsWorld::BodyEntry* PhysicsWorld::EntryOf(const Rigidbody& body) const {
  auto it = bodies_.find(&body);
  return it == bodies_.end() ? nullptr : it->second.get();
}

PhysicsWorld::BodyEntry* PhysicsWorld::EntryOf(const Rigidbody& body) {
  auto it = bodies_.find(&body);
  return it == bodies_.end() ? nullptr : it->second.get();
}

// Climbs from the collider's own object to the root and takes the first body that is registered. A
// body component not in bodies_ is passed over, so the collider joins the next registered body
// above, or stands alone if there is none.
PhysicsWorld::BodyEntry* PhysicsWorld::NearestBody(const Collider& collider, const Rigidbody* excluded) const {
  for (const Transform* t = collider.transform(); t; t = t->parent())
    for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>())
      if (body != excluded)
        if (auto it = bodies_.find(body); it != bodies_.end()) return it->second.get();
  return nullptr;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
  // A second registration changes nothing. The entry lives on the heap, so the raw pointers to it
  // in members lists and Bullet user pointers stay good when the map grows.
  if (colliders_.count(&collider)) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  ColliderEntry& placed = *entry;
  colliders_.emplace(&collider, std::move(entry));
  Attach(placed, NearestBody(collider, nullptr));
}

void PhysicsWorld::Unregister(Collider& collider) {
  auto it = colliders_.find(&collider);
  if (it == colliders_.end()) return;
  // Must come before the erase: the body's members list and the Bullet object still point at the
  // entry.
  Detach(*it->second);
  colliders_.erase(it);
}

void PhysicsWorld::Rebuild(Collider& collider) {
  auto it = colliders_.find(&collider);
  if (it == colliders_.end()) return;
  ColliderEntry& entry = *it->second;
  // Detach clears entry.body, so the body is remembered here and the collider returns to the same
  // one without a new search.
  BodyEntry* body = entry.body;
  Detach(entry);
  Attach(entry, body);
}

void PhysicsWorld::Attach(ColliderEntry& entry, BodyEntry* body) {
  entry.body = body;
  // Parent and scale are recorded as the state this shape was built for; SyncFromScene compares
  // them with the live transform to decide whether to attach again.
  entry.parent = entry.collider->transform()->parent();
  entry.builtScale = entry.collider->transform()->lossyScale();
  // Scaled down to a point, a shape takes no part (Bullet would still let a ray hit the point).
  if (entry.builtScale == Vector3::Zero()) entry.shape.reset();
  else entry.shape = entry.collider->MakeShape();
  if (!body) {
    if (entry.shape) PlaceStanding(entry);
    return;
  }
  body->members.push_back(&entry);
  // Takes the collider's world pose into the body's frame. With an unrotated body at x = 10 and a
  // collider centre at x = 12, the local offset is x = 2.
  const btTransform bodyPose = ToBullet(body->body->transform()->position(), body->body->transform()->rotation());
  entry.localToBody = std::make_unique<btTransform>(
      bodyPose.inverse() * ToBullet(entry.collider->WorldCenter(), entry.collider->WorldRotation()));
  // A trigger gets an object of its own, since as a child of the compound it would push like a
  // solid. Solids and wheels go on to RebuildBody, because the compound, the inertia and the
  // vehicle depend on them.
  if (entry.shape && entry.collider->isTrigger()) {
    PlaceStanding(entry);
    return;
  }
  RebuildBody(*body);
}

void PhysicsWorld::Detach(ColliderEntry& entry) {
  if (entry.object) {
    dynamics_->removeCollisionObject(entry.object.get());
    entry.object.reset();
  }
  BodyEntry* body = entry.body;
  entry.body = nullptr;
  if (!body) return;
  std::erase(body->members, &entry);
  // Asks the list the compound was built from, not isTrigger(), whose answer may have changed
  // since. A collider just turned into a trigger is still a child of the old compound and has to
  // be taken out of it.
  const bool solid = std::find(body->solids.begin(), body->solids.end(), &entry) != body->solids.end();
  if (solid || dynamic_cast<WheelCollider*>(entry.collider)) RebuildBody(*body);
}

void PhysicsWorld::PlaceStanding(ColliderEntry& entry) {
  entry.object = std::make_unique<btCollisionObject>();
  entry.object->setCollisionShape(entry.shape.get());
  entry.object->setWorldTransform(ToBullet(entry.collider->WorldCenter(), entry.collider->WorldRotation()));
  entry.object->setUserIndex(kColliderKind);
  entry.object->setUserPointer(&entry);
  int flags = entry.object->getCollisionFlags();
  flags |= entry.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (entry.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  entry.object->setCollisionFlags(flags);
  // A body's follower moves with it every step; a collider standing alone moves only when its transform does.
  entry.object->forceActivationState(entry.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Group and mask let everything through, which leaves the choice of pairs to PairFilter and
  // FilteringDispatcher.
  dynamics_->addCollisionObject(entry.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (bodies_.count(&body)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->body = &body;
  BodyEntry& placed = *entry;
  bodies_.emplace(&body, std::move(entry));
  bodyOrder_.push_back(&placed);
  // The body must be in bodies_ with its rigid body built before members are resolved: NearestBody
  // finds registered bodies only, and attaching a collider reads and rebuilds this entry.
  RebuildBody(placed);
  ResolveMembersUnder(body, nullptr);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  auto it = bodies_.find(&body);
  if (it == bodies_.end()) return;
  BodyEntry& entry = *it->second;
  // A body taken out (a pooled projectile, say) comes back still.
  body.velocity_ = Vector3::Zero();
  body.angularVelocity_ = Vector3::Zero();
  entry.vehicle.reset();
  RemoveBodyFromWorld(entry);
  // A copy, because the entry and its list are gone by the time the last loop attaches the members
  // elsewhere. The loop below does Detach's work by hand, which spares rebuilding a body that is
  // about to be erased.
  const std::vector<ColliderEntry*> members = entry.members;
  for (ColliderEntry* member : members) {
    if (member->object) dynamics_->removeCollisionObject(member->object.get());
    member->object.reset();
    member->body = nullptr;
  }
  std::erase(bodyOrder_, &entry);
  bodies_.erase(it);
  for (ColliderEntry* member : members) Attach(*member, NearestBody(*member->collider, &body));
}

void PhysicsWorld::ResolveMembersUnder(const Rigidbody& body, const Rigidbody* excluded) {
  for (Collider* collider : body.gameObject()->GetComponentsInChildren<Collider>()) {
    auto it = colliders_.find(collider);
    if (it == colliders_.end()) continue;
    BodyEntry* nearest = NearestBody(*collider, excluded);
    // A collider whose nearest body is unchanged, such as one under a nested body of its own, is
    // left alone and causes no rebuild.
    if (it->second->body == nearest) continue;
    Detach(*it->second);
    Attach(*it->second, nearest);
  }
}

void PhysicsWorld::RebuildBody(BodyEntry& body) {
  // Read before the old rigid body is replaced, so a rebuild in mid-flight keeps its motion. On
  // the first build the values come from those stored in the Rigidbody.
  const Vector3 velocity = body.rigid ? FromBullet(body.rigid->getLinearVelocity()) : body.body->velocity_;
  const Vector3 spin = body.rigid ? FromBullet(body.rigid->getAngularVelocity()) : body.body->angularVelocity_;
  body.vehicle.reset();
  RemoveBodyFromWorld(body);
  body.solids.clear();
  body.compound = std::make_unique<btCompoundShape>();
  std::vector<WheelCollider*> wheels;
  for (ColliderEntry* member : body.members) {
    // Wheels are collected before the shape test, so one without a shape still reaches the
    // vehicle.
    if (auto* wheel = dynamic_cast<WheelCollider*>(member->collider)) wheels.push_back(wheel);
    if (!member->shape || member->collider->isTrigger()) continue;
    // The child and its entry are added together, which keeps compound index and solids index
    // equal.
    body.compound->addChildShape(*member->localToBody, member->shape.get());
    body.solids.push_back(member);
  }
  const Transform& transform = *body.body->transform();
  body.motion = std::make_unique<btDefaultMotionState>(ToBullet(transform.position(), transform.rotation()));
  // The mass of 1 only serves to construct the object; AddBodyToWorld sets the real mass and
  // inertia.
  body.rigid = std::make_unique<btRigidBody>(1.0f, body.motion.get(), body.compound.get());
  body.rigid->setUserIndex(kBodyKind);
  body.rigid->setUserPointer(&body);
  body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.rigid->setActivationState(DISABLE_DEACTIVATION);
  body.writtenPosition = transform.position();
  body.writtenRotation = transform.rotation();
  AddBodyToWorld(body);
  body.rigid->setLinearVelocity(ToBullet(velocity));
  body.rigid->setAngularVelocity(ToBullet(spin));
  if (!wheels.empty()) body.vehicle = std::make_unique<WheelVehicle>(*this, *dynamics_, *body.rigid, wheels);
}

// Copies the Rigidbody's settings to Bullet and adds the body. It must not be in the world at this
// point, so callers remove it first.
void PhysicsWorld::AddBodyToWorld(BodyEntry& body) {
  btRigidBody& rigid = *body.rigid;
  const Rigidbody& settings = *body.body;
  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (settings.isKinematic()) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(settings.mass(), inertia);
    else inertia = btVector3(1, 1, 1) * settings.mass();
    rigid.setMassProps(settings.mass(), inertia);
  }
  // Comes after setMassProps, which marks a body of zero mass as static. Writing back the flags
  // read earlier removes that mark, so a kinematic body is kinematic only.
  rigid.setCollisionFlags(flags);
  rigid.updateInertiaTensor();
  rigid.setDamping(settings.drag(), settings.angularDrag());
  rigid.setAngularFactor(settings.freezeRotation() ? 0.0f : 1.0f);
  // Bullet turns this acceleration into a force using the mass it holds at the time, so the mass
  // has to be set before.
  rigid.setGravity(settings.useGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
  btVector3 low, high;
  body.compound->getAabb(btTransform::getIdentity(), low, high);
  const btScalar thinnest = body.compound->getNumChildShapes() > 0 ? (high - low).minAxis() : 0.0f;
  rigid.setCcdMotionThreshold(thinnest * 0.5f);
  rigid.setCcdSweptSphereRadius(thinnest * 0.4f);
  dynamics_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyEntry& body) {
  if (body.rigid) dynamics_->removeRigidBody(body.rigid.get());
}

void PhysicsWorld::ApplySettings(Rigidbody& body) {
  BodyEntry* entry = EntryOf(body);
  if (!entry || !entry->rigid) return;
  // Out and in again, so that Bullet drops the body's old pairs and PairFilter is asked afresh.
  // The rigid body itself is kept, and its velocity with it.
  dynamics_->removeRigidBody(entry->rigid.get());
  AddBodyToWorld(*entry);
}

// ---- motion ----

Vector3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
  const BodyEntry* entry = EntryOf(body);
  return entry && entry->rigid ? FromBullet(entry->rigid->getLinearVelocity()) : body.velocity_;
}

Vector3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) const {
  const BodyEntry* entry = EntryOf(body);
  return entry && entry->rigid ? FromBullet(entry->rigid->getAngularVelocity()) : body.angularVelocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& body, Vector3 velocity) {
  if (BodyEntry* entry = EntryOf(body); entry && entry->rigid) entry->rigid->setLinearVelocity(ToBullet(velocity));
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, Vector3 velocity) {
  if (BodyEntry* entry = EntryOf(body); entry && entry->rigid) {
    const btVector3 factor = entry->rigid->getAngularFactor();
    // The factor is 0 when rotation is frozen, so a spin set on such a body becomes zero.
    entry->rigid->setAngularVelocity(ToBullet(velocity) * factor);
  }
}

void PhysicsWorld::AddForce(Rigidbody& body, Vector3 force, ForceMode mode) {
  BodyEntry* entry = EntryOf(body);
  if (!entry || !entry->rigid || body.isKinematic()) return;
  const btVector3 f = ToBullet(force);
  // Bullet divides by mass, so the two modes that should not depend on mass multiply by it first:
  // acceleration 3 on mass 4 becomes force 12, which yields 3 again. Forces act during the next
  // step, while impulses change the velocity at once.
  switch (mode) {
    case ForceMode::Force: entry->rigid->applyCentralForce(f); break;
    case ForceMode::Acceleration: entry->rigid->applyCentralForce(f * body.mass()); break;
    case ForceMode::Impulse: entry->rigid->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: entry->rigid->applyCentralImpulse(f * body.mass()); break;
  }
}

void PhysicsWorld::AddTorque(Rigidbody& body, Vector3 torque, ForceMode mode) {
  BodyEntry* entry = EntryOf(body);
  if (!entry || !entry->rigid || body.isKinematic()) return;
  const btVector3 t = ToBullet(torque);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) entry->rigid->applyTorque(t);
  else entry->rigid->applyTorqueImpulse(t);
}

// ---- the step ----

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
  SyncFromScene();
  for (BodyEntry* body : bodyOrder_)
    if (body->vehicle) body->vehicle->BeforeStep(fixedDeltaTime);
  // With zero substeps Bullet takes a single step of exactly fixedDeltaTime and carries no
  // remainder over to the next call.
  dynamics_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  WriteBodiesToScene();
  // The step detects collisions before it moves the bodies, so its contacts belong to the old
  // poses. This second pass finds them at the final poses, with the trigger followers already
  // moved by WriteBodiesToScene.
  dynamics_->performDiscreteCollisionDetection();
  GatherContacts();
  for (BodyEntry* body : bodyOrder_) GatherSweeps(*body);
  tracker_.Deliver([this](const Collider& collider) { return IsRegistered(collider); });
}

void PhysicsWorld::SyncFromScene() {
  std::vector<ColliderEntry*> changed;  // a new parent or a new scale: the shape is made again
  for (auto& [collider, entry] : colliders_) {
    const Transform& transform = *collider->transform();
    if (transform.parent() != entry->parent || transform.lossyScale() != entry->builtScale)
      changed.push_back(entry.get());
  }
  for (ColliderEntry* entry : changed) {
    Detach(*entry);
    Attach(*entry, NearestBody(*entry->collider, nullptr));
  }
  for (auto& [collider, entry] : colliders_) {
    // Colliders that follow a body are placed by MoveFollowers, and solids in a compound have no
    // object of their own.
    if (!entry->object || entry->body) continue;
    const btTransform pose = ToBullet(collider->WorldCenter(), collider->WorldRotation());
    if (pose == entry->object->getWorldTransform()) continue;
    entry->object->setWorldTransform(pose);
    dynamics_->updateSingleAabb(entry->object.get());
  }
  for (BodyEntry* body : bodyOrder_) SyncBodyFromScene(*body);
}

void PhysicsWorld::SyncBodyFromScene(BodyEntry& body) {
  Rigidbody& settings = *body.body;
  const Transform& transform = *settings.transform();
  // Starts from the simulated pose and turns to the scene's only after an outside move, so an
  // untouched body is not altered by a round trip through the transform.
  btTransform pose = body.rigid->getWorldTransform();
  const bool moved = transform.position() != body.writtenPosition || transform.rotation() != body.writtenRotation;
  if (moved) pose = ToBullet(transform.position(), transform.rotation());
  // Taken after an outside move but before a movePosition_ target is applied. A transform set
  // directly is thus a jump that is not swept, while a requested move counts as travel.
  if (body.previousPose) *body.previousPose = pose;  // kept from step to step: a step allocates nothing
  else body.previousPose = std::make_unique<btTransform>(pose);
  btTransform target = pose;
  if (settings.movePosition_) target.setOrigin(ToBullet(*settings.movePosition_));
  if (settings.moveRotation_) target.setRotation(ToBullet(*settings.moveRotation_));
  settings.movePosition_.reset();
  settings.moveRotation_.reset();
  // In the step Bullet reads a kinematic body's new pose from the motion state and derives its
  // velocity from the gap to the interpolation pose. Pose and target 0.1 apart in a step of 0.02
  // give a speed of 5, which is what pushes other bodies; a direct move sets both and gives none.
  if (settings.isKinematic()) {
    if (moved) body.rigid->setWorldTransform(pose);
    body.rigid->setInterpolationWorldTransform(pose);
    body.motion->setWorldTransform(target);
    return;
  }
  if (target == body.rigid->getWorldTransform()) return;
  body.rigid->setWorldTransform(target);
  body.rigid->setInterpolationWorldTransform(target);
  body.motion->setWorldTransform(target);
}

void PhysicsWorld::WriteBodiesToScene() {
  for (BodyEntry* body : bodyOrder_) {
    Transform& transform = *body->body->transform();
    const btTransform& pose = body->rigid->getWorldTransform();
    transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back from the transform, not copied from the pose. The comparison in SyncBodyFromScene
    // is exact, so rounding on the way would otherwise look like an outside move.
    body->writtenPosition = transform.position();
    body->writtenRotation = transform.rotation();
    MoveFollowers(*body);
    if (body->vehicle) body->vehicle->AfterStep();
  }
}

void PhysicsWorld::MoveFollowers(BodyEntry& body) {
  const btTransform& pose = body.rigid->getWorldTransform();
  for (ColliderEntry* member : body.members) {
    if (!member->object) continue;
    // The reverse of Attach: body pose times local pose. The box is refreshed right away so the
    // detection that follows sees the trigger in its new place.
    member->object->setWorldTransform(pose * *member->localToBody);
    dynamics_->updateSingleAabb(member->object.get());
  }
}

void PhysicsWorld::GatherContacts() {
  const int count = dispatcher_->getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    // A manifold can outlast a change of the layer matrix, so the pair is asked about again.
    if (!Interacts(objectA, objectB)) continue;
    const bool trigger = IsTrigger(objectA) || IsTrigger(objectB);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // Distance is positive for a gap and negative for overlap. A gap of 0.0005 still counts as
      // touching, one of 0.01 does not.
      if (point.getDistance() > kTouchSlop) continue;
      Collider* a = ColliderOf(&objectA, point.m_index0);
      Collider* b = ColliderOf(&objectB, point.m_index1);
      if (!a || !b || a == b) continue;
      if (GetIgnoreLayerCollision(a->layer(), b->layer())) continue;
      if (trigger) {
        tracker_.Touch(*a, *b, true);
        continue;
      }
      // An object that is not a rigid body counts as at rest. The result is A's velocity relative
      // to B, matching the normal, which points from B towards A: 3 against 1 along an axis gives
      // 2.
      const btVector3 velocityA = btRigidBody::upcast(&objectA) ? btRigidBody::upcast(&objectA)->getLinearVelocity()
                                                                 : btVector3(0, 0, 0);
      const btVector3 velocityB = btRigidBody::upcast(&objectB) ? btRigidBody::upcast(&objectB)->getLinearVelocity()
                                                                 : btVector3(0, 0, 0);
      const ContactPoint contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                 static_cast<float>(point.getDistance())};
      tracker_.Touch(*a, *b, false, std::span<const ContactPoint>(&contact, 1), FromBullet(velocityA - velocityB));
    }
  }
}

// ---- fast movers ----

namespace {

// Every trigger a moving shape passed between two steps.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld& world, const btCollisionObject& mover, const Rigidbody* owner)
      : world(world), mover(mover), owner(owner) {}
  // Replaces Bullet's group test with the world's own rules and leaves out the mover itself, which
  // the sweep would otherwise hit at its start.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return &other != &mover && world.Interacts(mover, other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    if (Collider* other = world.ColliderOf(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo)))
      if (other->attachedRigidbody() != owner) passed.push_back(other);
    // Returning the fraction unchanged keeps the sweep at full length. Handing back the hit's own
    // fraction would shorten it, and objects farther along would be missed.
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  const btCollisionObject& mover;
  const Rigidbody* owner;
  std::vector<Collider*> passed;
};

}  // namespace

void PhysicsWorld::GatherSweeps(const BodyEntry& body) {
  if (!body.previousPose) return;
  const btTransform& now = body.rigid->getWorldTransform();
  const btScalar travelled = (now.getOrigin() - body.previousPose->getOrigin()).length();
  if (travelled <= 0) return;
  for (const ColliderEntry* member : body.members) {
    // Bullet sweeps convex shapes only, and the cast below relies on this test.
    if (!member->shape || !member->shape->isConvex()) continue;
    btVector3 low, high;
    member->shape->getAabb(btTransform::getIdentity(), low, high);
    if (travelled < (high - low).minAxis() * 0.5f) continue;
    // A trigger sweeps as its own object and a solid as the whole body, so that Interacts judges
    // the pair as it does for ordinary contacts.
    const btCollisionObject& mover = member->object ? *member->object : *body.rigid;
    SweepCollector collector(*this, mover, body.body);
    dynamics_->convexSweepTest(static_cast<const btConvexShape*>(member->shape.get()),
                               *body.previousPose * *member->localToBody, now * *member->localToBody, collector);
    for (Collider* other : collector.passed) {
      // Only pairs with a trigger are reported from a sweep; contacts between two solids come from
      // the manifolds in GatherContacts.
      const bool trigger = member->collider->isTrigger() || other->isTrigger();
      if (trigger && !GetIgnoreLayerCollision(member->collider->layer(), other->layer()))
        tracker_.Touch(*member->collider, *other, true);
    }
  }
}

}  // namespace engine
