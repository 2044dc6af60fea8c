#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/physics/RaycastRegion.h"
#include "engine/physics/WheelCollider.h"

// Lets a wheel roll over kerbs and low obstacles: each frame a fan of rays
// from the wheel's centre finds how deep anything but the car itself reaches
// into the wheel, and the collider's radius eases toward its first radius
// plus that depth.
class AntiStuckSystem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(AntiStuckSystem, "AntiStuckSystem")

 public:
  engine::Handle<engine::Transform> wheelModel;  // the wheel's visible model
  int raysNumber = 36;
  // Degrees the fan turns from the wheel's forward axis down and back.
  float raysMaxAngle = 180.0f;
  // Metres between the outer rays, across the wheel.
  float wheelWidth = 0.15f;
  engine::Handle<engine::WheelCollider> wheelCollider;

  void Awake() override;
  void Update() override;

  float originalRadius() const { return originalRadius_; }
  // Metres that anything but the car reaches into the wheel now.
  float Penetration() const;

 private:
  static constexpr float kRestingSpeed = 0.05f;  // metres a second
  static constexpr float kRegionSlack = 0.01f;   // metres round the fan's reach
  // Where across the wheel's width the three rays of each angle start.
  static constexpr float kSides[3] = {0.0f, -0.5f, 0.5f};

  // The wheel's fan of rays this frame, each a radius long.
  struct Fan {
    engine::Vector3 centre;
    engine::Vector3 axle;   // the wheel's right
    engine::Vector3 ahead;  // the wheel's forward, before steering
    engine::Quaternion steer;
    float width;
    float radius;
    engine::Vector3 Origin(float side) const;
    engine::Vector3 Direction(int ray, int rays, float maxAngle) const;
  };

  bool Rolling() const;
  Fan FanOf(const engine::WheelCollider& wheel) const;

  float originalRadius_ = 0.0f;
  mutable std::vector<engine::Vector3> directions_;  // this frame's fan, kept so a frame allocates nothing
};
