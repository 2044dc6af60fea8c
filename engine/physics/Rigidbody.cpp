/*
 * Keeps a body's settings and velocities on the component and passes changes to the physics world
 * while the body is active and enabled. Setters store the value before calling the world, so one
 * made while the body is out of the world is kept. Forces are not stored, and requested moves wait
 * in their own fields. Enabling and disabling register and unregister the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Null when the body is inactive or no world exists; callers then work on the stored fields alone.
PhysicsWorld* LiveWorld(const Rigidbody& body) {
  if (!body.isActiveAndEnabled()) return nullptr;
  return PhysicsWorld::Find();
}
}  // namespace

// Velocities, and any move still waiting, are not copied: the copy starts with those at their
// defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      kinematic_(other.kinematic_),
      freezeRotation_(other.freezeRotation_) {}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(mass > 0.0f)) {
    Log::WarningF("Rigidbody mass must be above zero; {0} was refused", mass);
    return;
  }
  mass_ = mass;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // An unchanged value returns early, so the world is not asked to reapply settings for nothing.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (PhysicsWorld* world = LiveWorld(*this)) world->ApplySettings(*this);
}

Vector3 Rigidbody::velocity() const {
  const PhysicsWorld* world = LiveWorld(*this);
  // velocity_ holds what was last set, not what the simulation has made of it, so a live body asks
  // the world.
  return world ? world->VelocityOf(*this) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  if (PhysicsWorld* world = LiveWorld(*this)) world->SetVelocity(*this, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
  const PhysicsWorld* world = LiveWorld(*this);
  return world ? world->AngularVelocityOf(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  if (PhysicsWorld* world = LiveWorld(*this)) world->SetAngularVelocity(*this, velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Out of the world the force is dropped, not saved for later.
  if (PhysicsWorld* world = LiveWorld(*this)) world->AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (PhysicsWorld* world = LiveWorld(*this)) world->AddTorque(*this, torque, mode);
}

Vector3 Rigidbody::position() const { return transform()->position(); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(Vector3 position) { movePosition_ = position; }

void Rigidbody::MoveRotation(Quaternion rotation) { moveRotation_ = rotation.Normalized(); }

void Rigidbody::OnEnable() {
  // Asks Find directly, as OnDisable does, so neither call depends on the active state LiveWorld
  // checks.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Register(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Unregister(*this);
}

}  // namespace engine
