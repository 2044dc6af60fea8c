#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/HoldButton.h"

class Car;

// The HUD's driving overlay: the five held buttons the car's controller reads
// while the avatar drives, and the way out of the car onto a free spot beside it.
class UICarMove : public engine::Behaviour {
  ENGINE_BEHAVIOUR(UICarMove, "UICarMove")

 public:
  // Metres: the sphere a spot must have free, the raise of the result, and the
  // probe down that finds the spot's ground.
  static constexpr float kSafeRadius = 0.5f;
  static constexpr float kRaise = 0.5f;
  static constexpr float kGroundProbe = 1.2f;
  static constexpr float kMaxStep = 0.5f;
  static constexpr float kNavMeshReach = 2.0f;
  static constexpr float kFallbackDistance = 0.8f;

  engine::Handle<engine::HoldButton> btn_Throttle;
  engine::Handle<engine::HoldButton> btn_Reverse;
  engine::Handle<engine::HoldButton> btn_TurnLeft;
  engine::Handle<engine::HoldButton> btn_TurnRight;
  engine::Handle<engine::HoldButton> btn_Handbrake;
  // Layers whose colliders never block a spot: the ground a spot stands on.
  engine::LayerMask groundLayers;

  // Gets the avatar out of its car; nothing without a car in reach.
  void OutCar();
  // A spot beside the car for the avatar, raised kRaise: always one.
  engine::Vector3 FindSafeExitPosition(const engine::Transform& carTransform, const Car& car) const;
  // Free of anything but the car and the avatar, and on ground near the car's height.
  bool IsPositionSafe(engine::Vector3 position, const engine::Transform& carTransform) const;

 private:
  engine::Vector3 FindSpot(const engine::Transform& carTransform, const Car& car) const;
};
