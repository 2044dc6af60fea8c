#pragma once

// Scripts/CamController/CameraController.h
// The camera rig of the town: the rig that follows and orbits (CameraController),
// its obstacle keeper (CameraCollider), the HUD's drag-and-tap area (TouchField,
// RotateCamPanel) and the billboard that keeps labels turned to the camera
// (CameraFoward). The HUD and the screens ask the rig to glide and zoom; the
// rig reads drags from the touch field and the shoot stick. Nothing here saves
// progress or shows a screen.

#include <functional>
#include <optional>

#include "Scripts/CamController/CamType.h"
#include "Scripts/CamController/CameraCollider.h"
#include "Scripts/CamController/TouchField.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Joystick.h"

class Player;

// The rig: follows a target, turns under drags, and glides its camera between
// the rest, shoot-focus and zoom positions. Only the camera's local position is
// animated; the rig itself moves and turns.
class CameraController : public ZorvGame::Core::Runtime::Singleton::Singleton<CameraController> {
  ENGINE_BEHAVIOUR(CameraController, "CameraController")

 public:
  static constexpr engine::Vector3 kRestPosition{0.1f, 0.0f, -0.6f};

  CamType camType = CamType::third_person;
  engine::Handle<engine::Camera> camera;  // the camera under the rig
  engine::Handle<CameraCollider> cameraCollider;
  engine::Handle<engine::Transform> target;        // the followed point
  engine::Handle<engine::Transform> po;            // second pivot, pitched with the rig
  engine::Handle<engine::Joystick> shootJoystick;  // the HUD's shoot stick, when it has one
  // Degrees of turn per pixel of smoothed drag per frame; the second while the shoot button is held.
  float speedRotate = 0.2f;
  float shootRotateSpeed = 10.0f;
  // Pitch limits in degrees (positive looks down), outside Car mode and in it.
  float minY = -30.0f;
  float maxY = 60.0f;
  float carCameraMinY = -30.0f;
  float carCameraMaxY = 30.0f;
  // Rig units: the camera's offsets at the shoot focus and at a screen's zoom.
  float aimRightOffset = 0.1f;
  float shootFocusDistance = 0.4f;
  float zoomDistance = 0.5f;
  float zoomRightOffset = 0.3f;
  float zoomHeightOffset = 0.1f;
  // Seconds of the shoot-focus glide, and of every zoom, reset and turn.
  float transitionDuration = 0.1f;
  float zoomTransitionDuration = 0.4f;
  // 0..1: how much of the last frame's drag each frame keeps.
  float joystickSmoothing = 0.8f;
  // The camera behind (negative) and above the car, in rig units; SetCamera sets them.
  float carCameraOffsetZ = -1.4f;
  float carCameraOffsetY = 0.4f;

  void Init() override {}
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void SetCamera(CamType mode, engine::Transform* newTarget, float offsetZ, float offsetY);
  void ChangeCamType(CamType mode);
  void SetTarget(engine::Transform* newTarget, engine::Vector3 forward);
  void SetOriginalCameraPos() { originalCameraLocalPosition_ = kRestPosition; }
  void SetShootFocusPosition();
  void ZoomCamera(float x, float y, float z);
  void ResetCamera();
  void ZoomOnTarget(engine::Transform* subject, engine::Vector3 localPosition);
  void ResetCameraPlayer();
  void ResetToInitialTransform();
  bool HasCameraMoved() const;
  void ResetMainCameraRotationToZero(bool smooth);

  // Turns subject about up to look back along the camera's horizontal view.
  void TurnToFaceCamera(engine::Transform& subject) const;

  engine::Vector3 originalCameraLocalPosition() const { return originalCameraLocalPosition_; }
  engine::Vector3 zoomPosition() const { return zoomPosition_; }
  bool isTransitioning() const { return isTransitioning_; }
  bool isZoomedOnAlly() const { return isZoomedOnAlly_; }
  engine::Transform* originalTarget() const { return originalTarget_.Get(); }
  engine::Vector2 smoothedDrag() const { return {smoothedH_, smoothedV_}; }

 private:
  static Player* Avatar();
  bool IsShooting() const;
  void ClearDrag();
  void ReadDrag();
  void TurnCar();
  void Orbit();
  // The camera's local position glides to end; the collider is off meanwhile
  // and on again at the end when colliderAfter; then arrived runs.
  void Glide(engine::Vector3 end, float duration, bool colliderAfter, std::function<void()> arrived = {});
  void RestoreAvatarFacing();
  void SetColliderActive(bool active);
  void AlignBehindCar(engine::Ease turnEase);
  void RecordCarPose();
  void EndTransition();

  engine::Handle<TouchField> touchField_;
  engine::Handle<InGamePanel> inGamePanel_;
  float h_ = 0.0f;
  float v_ = 0.0f;
  float smoothedH_ = 0.0f;
  float smoothedV_ = 0.0f;
  engine::Vector3 originalCameraLocalPosition_ = kRestPosition;
  engine::Vector3 shootFocusPosition_;
  engine::Vector3 zoomPosition_;
  engine::Quaternion initialCarRotation_;
  engine::Vector3 initialCarPosition_;
  engine::Handle<engine::Transform> originalTarget_;
  std::optional<engine::Quaternion> originalPlayerRotation_;  // the avatar's facing before a screen's zoom
  bool isTransitioning_ = false;
  bool isZoomedOnAlly_ = false;
  bool resetPending_ = false;  // an ally or car reset asked for during a transition
};
