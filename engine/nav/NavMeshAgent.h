#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Walks its object over the navigation mesh. A destination is planned at
// once (a path is never pending); each frame after Update the agent moves
// along the path at its speed, keeps to the mesh surface, turns toward where
// it goes, and comes to rest within its stopping distance of the end.
class NavMeshAgent : public Behaviour {
  ENGINE_BEHAVIOUR(NavMeshAgent, "Engine.NavMeshAgent")

 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool braking) { autoBraking_ = braking; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);

  bool isOnNavMesh() const { return location_.has_value(); }
  bool hasPath() const { return !corners_.empty(); }
  bool pathPending() const { return false; }
  Vector3 destination() const { return destination_; }
  // Along the path from where the agent stands; 0 without a path.
  float remainingDistance() const;
  Vector3 velocity() const { return velocity_; }
  // Sets the velocity the agent reports; it walks on from it next frame.
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }

  // Plans the way to the mesh point nearest target. False (with a warning)
  // when the agent is not on the mesh or nothing near target is reachable.
  // The way already walked to the same target is kept while the agent is
  // still on it, so setting it again each frame plans nothing.
  bool SetDestination(Vector3 target);
  void ResetPath();
  // Places the agent on the mesh at once, dropping its path; false when no
  // mesh point is near position.
  bool Warp(Vector3 position);

  void OnEnable() override;
  void OnDisable() override;

  // Called by the navigation system.
  void PlaceOnMesh();
  void Advance(const NavMeshData& mesh, float deltaTime);

 private:
  friend class NavSystem;

  const NavMeshData* Mesh() const;
  bool Snap(Vector3 position);
  void FollowMovedTransform();
  bool Walks(Vector3 target) const;
  bool Plan(const NavMeshData& mesh, Vector3 target);
  float CurrentSpeed(float remaining, float deltaTime) const;
  // The point distance further along the path; corners passed are dropped.
  Vector3 TakeStep(float distance);
  void Turn(Vector3 direction, float deltaTime);

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  bool updateRotation_ = true;
  bool stopped_ = false;
  std::optional<NavMeshData::Location> location_;
  std::vector<Vector3> corners_;  // still ahead, the last is the end
  // The agent left its way (pushed, warped, slid along an edge): the next
  // destination plans again even when it is the same.
  bool offPath_ = false;
  Vector3 destination_;
  Vector3 velocity_;
  Vector3 placedAt_;
  int navSlot_ = -1;  // where the navigation system lists it; -1 while not listed
};

}  // namespace engine
