#pragma once

#include <string>
#include <vector>

#include "app/town/ScriptCommands.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/Camera.h"

namespace engine {
class Engine;
}

// The scripted player's walk to a named object. Each frame the finger on the
// movement stick turns it so that, seen through the main camera, it points at
// the next corner of the navigation path from the avatar to the object (the
// path is planned again every frame, so a push aside or a turn of the camera
// is taken up at once), and lets go on arrival. The name GuideLine walks to
// where the avatar's guide line ends, as a player follows it to a mission
// whose place changes from run to run.
class ScriptWalk {
 public:
  // The scene object the stick walks.
  static constexpr const char* kAvatarName = "Player";
  // The target name that stands for the end of the avatar's guide line.
  static constexpr const char* kGuideLineName = "GuideLine";
  // Arrived: the avatar stands this near the navigable point nearest the
  // target, across the ground, and within kArrivalHeight of its height.
  static constexpr float kArrivalRadius = 0.6f;
  static constexpr float kArrivalHeight = 1.0f;
  // Stuck: the avatar, walked, has moved less than kStuckDistance across the
  // ground in kStuckSeconds (a parked car or a townsperson, which the mesh does
  // not hold, stands in the way). The thumb then turns the stick a right angle
  // for kSidestepSeconds, as a player steps round it: to the right, and to the
  // other side after a step round that got nowhere.
  static constexpr float kStuckDistance = 0.05f;
  static constexpr double kStuckSeconds = 0.3;
  static constexpr double kSidestepSeconds = 0.4;

  explicit ScriptWalk(std::string target) : target_(std::move(target)) {}

  // One frame: kHold under way, kDone on arrival, kFailed (with a problem)
  // when there is nothing to walk or no way there. The stick is let go at
  // either end.
  ScriptStep Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem);

  // The stick (x, y), at full tilt, that the avatar reads as heading: it walks
  // along the camera's direction of (x, 0, y) with the vertical dropped, so
  // this solves that rule backwards. Zero when the camera cannot show that
  // heading (it looks straight down or up).
  static engine::Vector2 StickFor(engine::Quaternion cameraRotation, engine::Vector3 heading);
  // Lifts the finger off the stick, whatever ends the walk; returns step.
  ScriptStep LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step);

 private:
  // kDone on arrival; kHold with the heading across the ground toward the
  // next path corner (zero while the avatar is off the mesh); kFailed, with
  // a problem, when there is no target, avatar or way.
  ScriptStep Plan(engine::Engine& engine, engine::Vector3& heading, std::string& problem);

  // The main camera found last, while it still is one: looking it up is a
  // search of the whole scene.
  const engine::Camera* MainCamera();
  // The active object named name: the one found last, while it still is (or,
  // keptWhenHidden, while it is not destroyed).
  static const engine::GameObject* Named(engine::Engine& engine, engine::Handle<engine::GameObject>& found,
                                         const std::string& name, bool keptWhenHidden = false);
  // The object walked to: the one named, or the guide line's end as it was
  // when the walk began (kept, like a named one, if it hides on the way).
  const engine::GameObject* Target(engine::Engine& engine);
  // The heading that takes the avatar standing at at past what stops it:
  // heading itself while it walks on, a right angle off it while it steps round.
  engine::Vector3 RoundBlocker(engine::Vector3 at, engine::Vector3 heading, double now);
  // Turns the stick to stick unless it points within a degree of that already,
  // as a thumb holds still on a straight.
  bool Hold(engine::Engine& engine, ScriptPointers& pointers, engine::Vector2 stick, std::string& problem);

  std::string target_;
  std::vector<engine::Vector3> corners_;  // this frame's path, its room kept across frames
  engine::Handle<engine::Camera> camera_;
  engine::Handle<engine::GameObject> avatar_;
  engine::Handle<engine::GameObject> targetObject_;
  engine::Vector2 held_;  // zero while the finger is off the stick
  engine::Vector3 lastMoved_;    // where the avatar stood when it last moved
  double movedAt_ = -1.0;        // unscaled seconds then; below zero before the first step
  double sidestepUntil_ = -1.0;  // unscaled seconds the step round lasts to
  float side_ = 1.0f;            // 1 steps round to the right, -1 to the left
  bool sidestepGotNowhere_ = false;
};
