#pragma once

#include <string>

#include "app/town/ScriptCommands.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

// The scripted player's fight with everyone named so: one thumb holds the
// shoot button, the other drags the screen so that the camera, and with it
// the gun, turns onto the nearest of them still standing, each frame again as
// they move. Done when none named so stands; both thumbs are lifted at either
// end.
class ScriptShoot {
 public:
  // The shoot button the thumb holds; it shows while the avatar holds a gun.
  static constexpr const char* kShootButton = "ShootBtn";
  // Degrees off the line from the muzzle to the target's chest that count as on it.
  static constexpr float kOnTarget = 0.5f;

  // Pixels of drag, this frame, that turn the camera's yaw and pitch errors
  // (degrees; right and down positive) away, at the camera's turn per pixel.
  static engine::Vector2 DragFor(float yawError, float pitchError, float degreesPerPixel);
  // The yaw and pitch (degrees; right and down positive) from looking along
  // forward to looking along wanted.
  static engine::Vector2 AimError(engine::Vector3 forward, engine::Vector3 wanted);

  explicit ScriptShoot(std::string target) : target_(std::move(target)) {}

  ScriptStep Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem);
  ScriptStep LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step);

 private:
  // The nearest object named target_ to at whose character is alive; null when none is.
  engine::GameObject* NearestStanding(engine::Engine& engine, engine::Vector3 at) const;
  // Moves the aiming thumb by; a thumb not down yet, or near the edge, is put down at the centre first.
  void Drag(engine::Engine& engine, ScriptPointers& pointers, const engine::Camera& camera, engine::Vector2 by);

  std::string target_;
  bool shooting_ = false;  // the thumb is on the shoot button
  int dragFinger_ = -1;    // on the screen's touch field, while aiming
  engine::Vector2 fingerAt_;
};
