#pragma once

#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"

// Keeps the rig's camera out of obstacles: each physics step a ray from the
// target back along the view, and the camera's distance held short of what it
// hits; the rig (CameraController) says when it looks from the eyes. Distances are in the rig's units (metres on an
// unscaled rig).
class CameraCollider : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CameraCollider, "CameraCollider")

 public:
  engine::Handle<engine::Transform> cam;  // the camera's transform
  engine::LayerMask layerMask;            // what the camera may not pass through
  // The camera's distance behind the target, and the clearance kept in front of an obstacle.
  float dis_min = 0.5f;
  float dis_max = 5.0f;
  float offer = 0.5f;

  void Start() override;
  void FixedUpdate() override;

  // Follows target and zeroes the camera's local rotation.
  void SetTarget(engine::Transform* target);
  // In a car the camera keeps |carOffsetZ| behind it, never nearer than 1.4;
  // on foot it keeps at most 0.6.
  void SetCarMode(bool isCar, float carOffsetZ);
  void SetPosition(float distance);
  bool IsActive() const { return isActive_; }
  void SetActive(bool active) { isActive_ = active; }
  bool IsCarMode() const { return isCarMode_; }

 private:
  engine::Handle<engine::Transform> target_;
  engine::Handle<InGamePanel> inGamePanel_;
  float carDisMax_ = 0.0f;
  bool isCarMode_ = false;
  bool isActive_ = true;
};
