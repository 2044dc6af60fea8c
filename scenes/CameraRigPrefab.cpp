/*
 * Builds the camera as two nested objects, a scaled rig at the player's spawn and a lens under it,
 * and returns the controller with its links filled in. The controller refers to the collider and
 * the camera, and the collider moves in terms of the lens's transform. The touch field is built by
 * a separate call on a canvas, and nothing here joins it to the controller.
 */
#include "scenes/CameraRigPrefab.h"

#include "Scripts/CamController/CameraCollider.h"
#include "Scripts/CamController/CameraController.h"
#include "Scripts/CamController/TouchField.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "scenes/UiWidgets.h"

CameraController* CameraRigPrefab::Add(engine::World& world, const TownLayout& layout) {
  // A missing spawn was said by the content check.
  const TownLayout::Marker* spawn = layout.FindMarker(layout.playerSpawn);
  // Without a spawn marker the rig falls back to the origin, so the eyes are at (0, 1.5, 0) with a
  // yaw of 0.
  const engine::Vector3 eyes = (spawn ? spawn->position : engine::Vector3{}) + engine::Vector3{0.0f, kLookHeight, 0.0f};
  const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, spawn ? spawn->yaw : 0.0f, 0.0f);
  engine::GameObject* rig = world.CreateObject(kRigName);
  rig->transform()->SetPositionAndRotation(eyes, facing);
  rig->transform()->SetLocalScale(engine::Vector3::One() * kRigScale);

  // A child of the rig, so its local position is multiplied by the rig's scale.
  engine::GameObject* lens = world.CreateObject(kCameraName, rig->transform());
  lens->SetTag("MainCamera");
  lens->transform()->SetLocalPosition(CameraController::kRestPosition);
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color{0.55f, 0.75f, 0.95f, 1.0f};  // a clear day's sky

  auto* collider = rig->AddComponent<CameraCollider>();
  auto* controller = rig->AddComponent<CameraController>();
  collider->cam = lens->transform();
  // Cars and townsfolk are not in this mask, just the ground and the buildings.
  collider->layerMask = engine::LayerMask::GetMask({"Ground", "Building"});
  collider->SetCarMode(false, 0.0f);  // on foot from the start, not at the far default distance
  collider->offer = 0.1f;             // 0.6 m short of a wall at this scale
  controller->camera = camera;
  controller->cameraCollider = collider;
  controller->po = world.CreateObject("po", rig->transform())->transform();
  return controller;
}

TouchField* CameraRigPrefab::AddTouchField(engine::World& world, engine::Transform& canvas) {
  engine::GameObject* area = UiWidgets::Stretched(world, kTouchFieldName, canvas);
  area->AddComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  return area->AddComponent<TouchField>();
}
