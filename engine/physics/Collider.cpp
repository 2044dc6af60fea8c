/*
 * Ties a collider to the physics world: enabling registers it, disabling unregisters it, and a
 * changed centre or trigger flag asks for a rebuild. The world is looked up on each call, and
 * without one these steps are skipped.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  Reshape();
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same flag again costs no rebuild.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  Reshape();
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rigidbody* Collider::attachedRigidbody() const {
  PhysicsWorld* world = PhysicsWorld::Find();
  return world ? world->BodyOf(*this) : nullptr;
}

Vector3 Collider::WorldCenter() const { return transform()->TransformPoint(center_); }

Quaternion Collider::WorldRotation() const { return transform()->rotation(); }

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Register(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

void Collider::Reshape() {
  // While disabled or inactive, the collider just stores its new values.
  if (!isActiveAndEnabled()) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Rebuild(*this);
}

}  // namespace engine
