#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/ForceMode.h"

namespace engine {

// A body moved by the physics step. Its colliders are those on its object and
// below it that no nearer body claims. Kinematic bodies move only when told
// (MovePosition, or by moving their transform) and push dynamic ones aside.
class Rigidbody : public Behaviour {
  ENGINE_BEHAVIOUR(Rigidbody, "Engine.Rigidbody")

 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  float mass() const { return mass_; }
  // Zero or less is a warning and the mass stays.
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about each axis.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // The body's pose as of the last physics step.
  Vector3 position() const;
  Quaternion rotation() const;
  // Moves the body at the next fixed step: a kinematic body sweeps there
  // (pushing what is in the way), a dynamic one is placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  // Kept while the body is out of the world, handed to it on the way in.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
};

}  // namespace engine
