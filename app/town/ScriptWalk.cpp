#include "app/town/ScriptWalk.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Player/Player.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Camera.h"

namespace {
using engine::Vector3;

// How far off the mesh the avatar may stand and still be walked; beyond it
// (mid-jump, pushed aside) the stick stays as it is until it is back.
constexpr Vector3 kAvatarReach{1.0f, 2.0f, 1.0f};
// How far from the target its navigable point may lie, so that a marker in a
// counter or at a wall still has one.
constexpr Vector3 kTargetReach{2.0f, 4.0f, 2.0f};
// A corner this near, across the ground, is passed; the stick points past it.
constexpr float kCornerPassed = 0.25f;
// A stick this near the one held (about a degree round, at full tilt) is held.
constexpr float kSteadyThumb = 0.0175f;
// Below this the camera's view of the ground has no width to steer in.
constexpr float kFlatView = 1e-4f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }
float Across(Vector3 a, Vector3 b) { return Flat(a - b).Magnitude(); }
}  // namespace

engine::Vector2 ScriptWalk::StickFor(engine::Quaternion cameraRotation, Vector3 heading) {
  // The stick's x and y reach the ground as these two directions; heading is
  // x of the one plus y of the other.
  const Vector3 right = Flat(cameraRotation * Vector3::Right());
  const Vector3 ahead = Flat(cameraRotation * Vector3::Forward());
  const float determinant = right.x * ahead.z - right.z * ahead.x;
  if (std::abs(determinant) < kFlatView) return {};
  const engine::Vector2 stick{(heading.x * ahead.z - heading.z * ahead.x) / determinant,
                              (right.x * heading.z - right.z * heading.x) / determinant};
  return stick.Normalized();
}

ScriptStep ScriptWalk::Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem) {
  const engine::Camera* camera = MainCamera();
  if (!camera) {
    problem = "no main camera to steer by";
    return LetGo(engine, pointers, ScriptStep::kFailed);
  }
  Vector3 heading;
  const ScriptStep planned = Plan(engine, heading, problem);
  if (planned != ScriptStep::kHold) return LetGo(engine, pointers, planned);
  if (heading == Vector3{}) return ScriptStep::kHold;
  if (const engine::GameObject* avatar = avatar_.Get())
    heading = RoundBlocker(avatar->transform()->position(), heading, engine.time().unscaledTime);
  const engine::Vector2 stick = StickFor(camera->transform()->rotation(), heading);
  return Hold(engine, pointers, stick, problem) ? ScriptStep::kHold : ScriptStep::kFailed;
}

Vector3 ScriptWalk::RoundBlocker(Vector3 at, Vector3 heading, double now) {
  if (movedAt_ < 0.0 || Across(at, lastMoved_) > kStuckDistance) {
    if (now >= sidestepUntil_) sidestepGotNowhere_ = false;
    lastMoved_ = at;
    movedAt_ = now;
  } else if (now - movedAt_ >= kStuckSeconds) {
    if (sidestepGotNowhere_) side_ = -side_;
    sidestepGotNowhere_ = true;
    sidestepUntil_ = now + kSidestepSeconds;
    movedAt_ = now;
  }
  if (now >= sidestepUntil_) return heading;
  return Vector3{heading.z, 0.0f, -heading.x} * side_;
}

const engine::Camera* ScriptWalk::MainCamera() {
  const engine::Camera* held = camera_.Get();
  if (!held || !held->isActiveAndEnabled() || !held->CompareTag("MainCamera")) camera_ = engine::Camera::main();
  return camera_.Get();
}

const engine::GameObject* ScriptWalk::Named(engine::Engine& engine, engine::Handle<engine::GameObject>& found,
                                            const std::string& name, bool keptWhenHidden) {
  const engine::GameObject* held = found.Get();
  if (!held || held->IsPendingDestroy() || (!keptWhenHidden && !held->activeInHierarchy()) || held->Name() != name)
    found = engine.world().Find(name);
  return found.Get();
}

bool ScriptWalk::Hold(engine::Engine& engine, ScriptPointers& pointers, engine::Vector2 stick, std::string& problem) {
  if (held_ != engine::Vector2{} && engine::Vector2::Distance(held_, stick) < kSteadyThumb) return true;
  if (!pointers.HoldJoystick(engine, stick, problem)) return false;
  held_ = stick;
  return true;
}

const engine::GameObject* ScriptWalk::Target(engine::Engine& engine) {
  if (target_ != kGuideLineName) return Named(engine, targetObject_, target_, true);
  if (const engine::GameObject* held = targetObject_.Get(); held && !held->IsPendingDestroy()) return held;
  const engine::GameObject* avatar = Named(engine, avatar_, kAvatarName);
  const Player* player = avatar ? avatar->GetComponent<Player>() : nullptr;
  const ScrollingArrow* line = player ? player->scrollArrow.Get() : nullptr;
  const engine::Transform* end = line && line->gameObject()->activeInHierarchy() ? line->target.Get() : nullptr;
  targetObject_ = end ? end->gameObject() : nullptr;
  return targetObject_.Get();
}

ScriptStep ScriptWalk::Plan(engine::Engine& engine, Vector3& heading, std::string& problem) {
  const engine::GameObject* avatar = Named(engine, avatar_, kAvatarName);
  // A target that hides on the way (a build pad the avatar steps onto) is walked to where it stood.
  const engine::GameObject* target = Target(engine);
  if (!avatar) {
    problem = "no active object named '" + std::string(kAvatarName) + "'";
    return ScriptStep::kFailed;
  }
  if (!target) {
    problem = target_ == kGuideLineName ? "the avatar's guide line leads nowhere"
                                        : "no active object named '" + target_ + "'";
    return ScriptStep::kFailed;
  }
  engine::NavSystem* navigation = engine::NavSystem::Find();
  const engine::NavMeshData* mesh = navigation ? navigation->mesh() : nullptr;
  const auto goal = mesh ? mesh->Nearest(target->transform()->position(), kTargetReach) : std::nullopt;
  if (!goal) {
    problem = "no navigable point near '" + target_ + "'";
    return ScriptStep::kFailed;
  }
  const Vector3 at = avatar->transform()->position();
  if (Across(at, goal->point) <= kArrivalRadius && std::abs(at.y - goal->point.y) <= kArrivalHeight)
    return ScriptStep::kDone;
  heading = {};
  const auto from = mesh->Nearest(at, kAvatarReach);
  if (!from) return ScriptStep::kHold;
  mesh->FindCorners(*from, *goal, corners_);
  // A path that stops short ends at the nearest point it reaches.
  if (corners_.empty() || Vector3::Distance(corners_.back(), goal->point) > kArrivalRadius) {
    problem = "no path from '" + std::string(kAvatarName) + "' to '" + target_ + "'";
    return ScriptStep::kFailed;
  }
  const auto next = std::find_if(corners_.begin(), corners_.end(),
                                 [&](Vector3 corner) { return Across(at, corner) > kCornerPassed; });
  heading = Flat((next == corners_.end() ? corners_.back() : *next) - at).Normalized();
  return ScriptStep::kHold;
}

ScriptStep ScriptWalk::LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step) {
  std::string never;  // letting go needs no stick on screen
  pointers.HoldJoystick(engine, {}, never);
  held_ = {};
  return step;
}
