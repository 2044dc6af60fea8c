/*
 * Ties an object's transform to a point on the navigation mesh and walks it along a list of
 * corners. location_ is the agent's place on the mesh, found by Snap; SetDestination needs it and
 * fills corners_ through Plan. Advance then picks a speed, steps along the corners, lets the mesh
 * constrain the move and writes the result to the transform. placedAt_ remembers the position last
 * written, so a transform moved by other code is noticed and snapped to the mesh before planning
 * or stepping.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/nav/NavSystem.h"

namespace engine {

namespace {
// How far off the mesh an agent may stand and still be put on it.
constexpr Vector3 kPlacementReach{1.0f, 2.0f, 1.0f};
// A destination this close to the one walked to is the same one.
constexpr float kSameDestination = 0.01f;
// A step ending this far across from where it was aimed has left the way.
constexpr float kOffPathSlack = 1e-3f;

float HorizontalDistance(Vector3 a, Vector3 b) {
  a.y = 0.0f;
  b.y = 0.0f;
  return Vector3::Distance(a, b);
}
}  // namespace

// Copies the settings only. Location, path, velocity and navSlot_ keep their defaults, since they
// belong to the original's own place on the mesh and its own listing.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      autoBraking_(other.autoBraking_),
      updateRotation_(other.updateRotation_),
      stopped_(other.stopped_) {}

const NavMeshData* NavMeshAgent::Mesh() const {
  NavSystem* system = NavSystem::Find();
  return system ? system->mesh() : nullptr;
}

void NavMeshAgent::OnEnable() {
  if (NavSystem* system = NavSystem::Find()) system->Register(*this);
  PlaceOnMesh();
}

void NavMeshAgent::OnDisable() {
  if (NavSystem* system = NavSystem::Find()) system->Unregister(*this);
  location_.reset();
  ResetPath();
}

void NavMeshAgent::PlaceOnMesh() {
  ResetPath();
  Snap(transform()->position());
}

bool NavMeshAgent::Snap(Vector3 position) {
  const NavMeshData* mesh = Mesh();
  location_ = mesh ? mesh->Nearest(position, kPlacementReach) : std::nullopt;
  // Any corners still held were planned from the old place, so even an unchanged destination must
  // be planned again.
  offPath_ = true;
  if (!location_) return false;
  transform()->SetPosition(location_->point);
  placedAt_ = location_->point;
  return true;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) velocity_ = Vector3::Zero();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!isActiveAndEnabled() || !location_) {
    Log::Warning("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
  }
  // Planning starts at location_, so it must first catch up with the transform. Snapping may find
  // no mesh nearby, hence the second check.
  FollowMovedTransform();
  if (!location_) return false;
  if (Walks(target)) return true;
  const NavMeshData* mesh = Mesh();  // placed on the mesh, so there is one
  return mesh && Plan(*mesh, target);
}

bool NavMeshAgent::Walks(Vector3 target) const {
  return hasPath() && !offPath_ && Vector3::Distance(target, destination_) <= kSameDestination;
}

bool NavMeshAgent::Plan(const NavMeshData& mesh, Vector3 target) {
  destination_ = target;
  offPath_ = false;
  const auto goal = mesh.Nearest(target, kPlacementReach);
  if (goal) mesh.FindCorners(*location_, *goal, corners_);
  else corners_.clear();
  if (!corners_.empty()) corners_.erase(corners_.begin());  // the first corner is where the agent stands
  // With nothing left ahead, the agent's own point stands in as the path: hasPath() is true,
  // remainingDistance() is 0, and setting the same target again is recognised by Walks.
  if (goal && corners_.empty()) corners_.push_back(location_->point);
  return goal.has_value();
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  velocity_ = Vector3::Zero();
}

bool NavMeshAgent::Warp(Vector3 position) {
  ResetPath();
  return Snap(position);
}

float NavMeshAgent::remainingDistance() const {
  if (corners_.empty() || !location_) return 0.0f;
  float total = Vector3::Distance(location_->point, corners_.front());
  for (std::size_t i = 1; i < corners_.size(); ++i) total += Vector3::Distance(corners_[i - 1], corners_[i]);
  return total;
}

void NavMeshAgent::FollowMovedTransform() {
  if (transform()->position() != placedAt_) Snap(transform()->position());
}

float NavMeshAgent::CurrentSpeed(float remaining, float deltaTime) const {
  const float toStop = std::max(0.0f, remaining - stoppingDistance_);
  float wanted = speed_;
  // From v² = 2ad, the highest speed that can still brake to rest in the distance left: at
  // acceleration 8 with 0.25 to go it is 2.
  if (autoBraking_ && acceleration_ > 0.0f) wanted = std::min(wanted, std::sqrt(2.0f * acceleration_ * toStop));
  const float current = velocity_.Magnitude();
  // Only speeding up is limited, from rest by 8 * 0.02 = 0.16 in a 0.02 s frame; slowing down
  // takes effect at once. An acceleration of zero skips both limits.
  if (acceleration_ > 0.0f && wanted > current) wanted = std::min(wanted, current + acceleration_ * deltaTime);
  return wanted;
}

// Needs a location and at least one corner. With legs of 1 and 5, a step of 1.5 drops the first
// corner and ends 0.5 into the second leg. The last corner is never dropped, so the path outlives
// arrival.
Vector3 NavMeshAgent::TakeStep(float distance) {
  Vector3 from = location_->point;
  while (corners_.size() > 1) {
    const float leg = Vector3::Distance(from, corners_.front());
    if (distance < leg) return Vector3::MoveTowards(from, corners_.front(), distance);
    distance -= leg;
    from = corners_.front();
    corners_.erase(corners_.begin());
  }
  return Vector3::MoveTowards(from, corners_.front(), distance);
}

void NavMeshAgent::Advance(const NavMeshData& mesh, float deltaTime) {
  if (!location_) return;
  FollowMovedTransform();
  if (!location_ || stopped_ || corners_.empty()) {
    velocity_ = Vector3::Zero();
    return;
  }
  const float remaining = remainingDistance();
  if (remaining <= stoppingDistance_) {
    velocity_ = Vector3::Zero();
    return;
  }
  float step = CurrentSpeed(remaining, deltaTime) * deltaTime;
  if (autoBraking_) step = std::min(step, remaining - stoppingDistance_);
  step = std::min(step, remaining);
  const Vector3 start = location_->point;
  const Vector3 aim = TakeStep(step);
  location_ = mesh.MoveAlong(*location_, aim);
  // Height is left out because MoveAlong sets it from the mesh surface, so it can differ from the
  // straight line between corners without the agent having strayed.
  if (HorizontalDistance(location_->point, aim) > kOffPathSlack) offPath_ = true;
  velocity_ = (location_->point - start) / deltaTime;
  transform()->SetPosition(location_->point);
  placedAt_ = location_->point;
  Turn(location_->point - start, deltaTime);
}

void NavMeshAgent::Turn(Vector3 direction, float deltaTime) {
  direction.y = 0.0f;
  // Facing follows the horizontal movement only, so slopes do not tilt the agent, and a nearly
  // motionless step gives no usable direction.
  if (!updateRotation_ || direction.SqrMagnitude() < 1e-8f) return;
  const Quaternion facing = Quaternion::LookRotation(direction);
  transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), facing, angularSpeed_ * deltaTime));
}

}  // namespace engine
