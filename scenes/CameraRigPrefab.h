#pragma once

struct TownLayout;

namespace engine {
class Transform;
class World;
}  // namespace engine

class CameraController;
class TouchField;

// The town's camera rig (the rig with its pivot "po" and the main camera) and
// the HUD's touch field that drags it.
class CameraRigPrefab {
 public:
  static constexpr const char* kRigName = "CameraRig";
  static constexpr const char* kCameraName = "Main Camera";
  static constexpr const char* kTouchFieldName = "TouchField";
  // The rig's numbers are in rig units; at this scale a unit is 6 m, so the
  // camera rests 3.6 m behind the avatar's head, where the whole avatar and the
  // street ahead are in view, and 8.4 m behind a car.
  static constexpr float kRigScale = 6.0f;
  // Where the avatar's eyes will be above the spawn, metres.
  static constexpr float kLookHeight = 1.5f;

  // At eye height over the player's spawn, looking the way it faces, until the avatar gives it a target.
  static CameraController* Add(engine::World& world, const TownLayout& layout);
  // A full-screen transparent area: put it first on the canvas, so every
  // stick and button drawn after it still takes its own fingers.
  static TouchField* AddTouchField(engine::World& world, engine::Transform& canvas);
};
