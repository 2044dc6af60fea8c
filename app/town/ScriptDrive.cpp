/*
 * Steers a car by pressing on-screen buttons. Each Step finds the driven car, has Plan choose a
 * heading and a distance, turns these into wanted buttons with FingersFor, and lets Hold press or
 * release only what changed. held_ records the buttons that are down, and every way out of Step
 * other than kHold goes through LetGo, so no button stays recorded as held after the drive ends.
 */
#include "app/town/ScriptDrive.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Scripts/Car/Car.h"
#include "engine/loop/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavSystem.h"

namespace {
using engine::Vector3;

constexpr const char* kThrottle = "BtnThrottle";
constexpr const char* kBrake = "BtnReverse";
constexpr const char* kLeft = "BtnTurnLeft";
constexpr const char* kRight = "BtnTurnRight";
constexpr Vector3 kCarReach{3.0f, 4.0f, 3.0f};
constexpr Vector3 kTargetReach{4.0f, 4.0f, 4.0f};
// A corner this near, across the ground, or behind the car's front, is passed: turning for the next one
// any earlier would cut the corner into what the path bends round.
constexpr float kCornerPassed = 1.0f;
// Metres per second the thumb lets the car reach: in a sharp turn, near the end, and on the open road.
constexpr float kTurningSpeed = 4.0f;
constexpr float kClosingSpeed = 4.0f;
constexpr float kCruisingSpeed = 11.0f;
constexpr float kSharpTurn = 35.0f;
constexpr float kClosingDistance = 15.0f;
// Metres per second over the limit at which the thumb brakes.
constexpr float kBrakeMargin = 2.0f;

// Height is dropped so that slopes and raised pivots affect neither distances nor headings.
Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }
float Across(Vector3 a, Vector3 b) { return Flat(a - b).Magnitude(); }
}  // namespace

// Between the limit and the brake margin the car coasts. At 40 degrees, 7 m/s and 50 m to go,
// right is held and the limit is 4, so the throttle is up and, as 7 is over 6, the brake is down;
// at 5 m/s both would be up.
ScriptDrive::Fingers ScriptDrive::FingersFor(float offset, float speed, float distance) {
  Fingers fingers;
  fingers.right = offset > kSteerDeadZone;
  fingers.left = offset < -kSteerDeadZone;
  float limit = kCruisingSpeed;
  if (std::abs(offset) > kSharpTurn) limit = kTurningSpeed;
  if (distance < kClosingDistance) limit = std::min(limit, kClosingSpeed);
  fingers.throttle = speed < limit;
  fingers.brake = speed > limit + kBrakeMargin;
  return fingers;
}

Car* ScriptDrive::DrivenCar(engine::Engine& engine) {
  for (Car* car : engine.world().FindAll<Car>())
    if (car->isJoin && car->gameObject()->activeInHierarchy()) return car;
  return nullptr;
}

ScriptStep ScriptDrive::Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem) {
  const Car* car = DrivenCar(engine);
  if (!car) {
    problem = "the avatar sits in no car";
    return LetGo(engine, pointers, ScriptStep::kFailed);
  }
  Vector3 heading;
  float distance = 0.0f;
  const ScriptStep planned = Plan(engine, *car, heading, distance, problem);
  if (planned != ScriptStep::kHold) return LetGo(engine, pointers, planned);
  const engine::Transform& body = *car->transform();
  const Vector3 forward = Flat(body.forward()).Normalized();
  const float offset = Vector3::SignedAngle(forward, heading, Vector3::Up());
  const CarController* controller = car->carController.Get();
  // A car without a controller counts as standing still, which holds the throttle down.
  const Fingers fingers = FingersFor(offset, controller ? controller->ForwardSpeed() : 0.0f, distance);
  // The chain stops at the first button that fails; LetGo then lifts those already pressed.
  const bool held = Hold(engine, pointers, kThrottle, fingers.throttle, problem) &&
                    Hold(engine, pointers, kBrake, fingers.brake, problem) &&
                    Hold(engine, pointers, kLeft, fingers.left, problem) &&
                    Hold(engine, pointers, kRight, fingers.right, problem);
  return held ? ScriptStep::kHold : LetGo(engine, pointers, ScriptStep::kFailed);
}

const engine::NavMeshData* ScriptDrive::Roads() {
  engine::NavSystem* navigation = engine::NavSystem::Find();
  if (!navigation) return nullptr;
  if (!roadsMade_) {
    // Set before the build, so one that yields nothing is not tried again every frame.
    roadsMade_ = true;
    engine::NavMeshBuildSettings settings = navigation->settings();
    settings.agentRadius = kCarClearance;
    std::vector<unsigned char> tile =
        engine::NavMeshBuilder::Build(engine::NavMeshGeometry::FromScene(settings), settings);
    if (!tile.empty()) roads_ = engine::NavMeshData::FromTile(std::move(tile));
  }
  // Null when there is neither a mesh of its own nor a walkers' one; Plan then heads straight for
  // the target.
  return roads_ ? roads_.get() : navigation->mesh();
}

ScriptStep ScriptDrive::Plan(engine::Engine& engine, const Car& car, Vector3& heading, float& distance,
                             std::string& problem) {
  const engine::GameObject* held = targetObject_.Get();
  // The world is searched again only when the object kept from the last frame is gone, going,
  // inactive or renamed.
  if (!held || held->IsPendingDestroy() || !held->activeInHierarchy() || held->Name() != target_)
    targetObject_ = engine.world().Find(target_);
  const engine::GameObject* target = targetObject_.Get();
  const Vector3 at = car.transform()->position();
  if (!target && seen_) {  // a marker the game takes away as the car reaches it
    if (Across(at, lastSeen_) <= kTakenAwayReach) return ScriptStep::kDone;
    problem = fmt::format("'{0}' was taken away with the car still {1:.1f} m off", target_, Across(at, lastSeen_));
    return ScriptStep::kFailed;
  }
  if (!target) {
    problem = "no active object named '" + target_ + "'";
    return ScriptStep::kFailed;
  }
  seen_ = true;
  lastSeen_ = target->transform()->position();
  Vector3 goal = lastSeen_;
  const engine::NavMeshData* mesh = Roads();
  const auto end = mesh ? mesh->Nearest(goal, kTargetReach) : std::nullopt;
  // Arrival is measured to this point, so a target standing off the mesh can still be reached.
  if (end) goal = end->point;
  // A straight line, not the length of the path, so the car also eases off where the road bends
  // back close to the goal.
  distance = Across(at, goal);
  if (distance <= kArrivalRadius) return ScriptStep::kDone;
  Vector3 next = goal;
  const auto from = mesh ? mesh->Nearest(at, kCarReach) : std::nullopt;
  if (from && end) {
    mesh->FindCorners(*from, *end, corners_);
    const Vector3 forward = Flat(car.transform()->forward());
    // Takes the first corner that is both over 1 m away and in front: one 0.8 m ahead or 5 m
    // behind is skipped. If none is left, the goal itself is the next point.
    const auto ahead = std::find_if(corners_.begin(), corners_.end(), [&](Vector3 corner) {
      return Across(at, corner) > kCornerPassed && Vector3::Dot(Flat(corner - at), forward) > 0.0f;
    });
    if (ahead != corners_.end()) next = *ahead;
  }
  heading = Flat(next - at).Normalized();
  return ScriptStep::kHold;
}

bool ScriptDrive::Hold(engine::Engine& engine, ScriptPointers& pointers, const char* button, bool held,
                       std::string& problem) {
  const bool holding = held_.count(button) != 0;
  if (held == holding) return true;
  if (held) {
    if (!pointers.Press(engine, button, problem)) return false;
    // Recorded only once the press has worked, so LetGo never lifts a button that did not go down.
    held_.insert(button);
    return true;
  }
  // Forgotten before the release, so that if it fails LetGo does not try the same button again.
  held_.erase(button);
  return pointers.Release(engine, button, problem);
}

// A second call does nothing, as held_ is then empty.
ScriptStep ScriptDrive::LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step) {
  std::string never;  // a button already gone is let go already
  for (const std::string& button : held_) pointers.Release(engine, button, never);
  held_.clear();
  return step;
}
