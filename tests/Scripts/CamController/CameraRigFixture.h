/*
 * Builds the camera rig that the camera and touch tests share, with helpers for walls, finger
 * drags and pitch. The rig object carries the controller and the collider, and its child carries
 * the camera: the controller moves and turns the rig, while the collider sets the child's
 * distance. Input takes effect when a frame runs, so Hold and Lift step the frames themselves.
 */
#pragma once

#include "Scripts/CamController/CameraCollider.h"
#include "Scripts/CamController/CameraController.h"
#include "Scripts/CamController/TouchField.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "scenes/CameraRigPrefab.h"
#include "scenes/UiWidgets.h"
#include "support/EngineFixture.h"

// A small rig at the origin looking +z (unscaled: rig units are metres), the
// HUD's touch field on a canvas of its own and a target to follow at 1.5 m.
class CameraRigFixture : public enginetest::EngineTest {
 protected:
  // A finger's id, not its place among the touches; down, move and up must use the same one.
  static constexpr int kFinger = 7;
  static constexpr engine::Vector2 kFingerStart{900.0f, 500.0f};

  CameraRigFixture() {
    engine::World::Batch batch(world());
    auto* hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
    hub->isUseBackground = false;
    field = CameraRigPrefab::AddTouchField(world(), *UiWidgets::Canvas(world(), "HUD", 0)->transform());
    hub->TouchField = field;
    engine::GameObject* rig = world().CreateObject("Rig");
    lens = world().CreateObject("Main Camera", rig->transform())->transform();
    lens->gameObject()->SetTag("MainCamera");
    lens->SetLocalPosition(CameraController::kRestPosition);
    collider = rig->AddComponent<CameraCollider>();
    collider->cam = lens;
    collider->SetCarMode(false, 0.0f);
    controller = rig->AddComponent<CameraController>();
    controller->camera = lens->gameObject()->AddComponent<engine::Camera>();
    controller->cameraCollider = collider;
    // Only placed here; the rig follows it once a test passes it to SetTarget.
    followed = world().CreateObject("LookAt")->transform();
    followed->SetPosition({0.0f, 1.5f, 0.0f});
  }

  engine::Transform& rig() { return *controller->transform(); }

  // The position is the box's centre, so the near face lies half the depth closer to the rig.
  engine::GameObject* Wall(const std::string& name, engine::Vector3 centre, engine::Vector3 size) {
    engine::GameObject* wall = world().CreateObject(name);
    wall->transform()->SetPosition(centre);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
  }

  // The finger goes down on the touch field, then each frame moves by step.
  void Hold(engine::Vector2 step, int frames) {
    // The press gets a frame of its own before the first move, so frames + 1 frames run. The
    // finger stays down afterwards, which lets a test look at the drag before it calls Lift.
    engine::Vector2 at = kFingerStart;
    engine.input().TouchDown(kFinger, at);
    Frame();
    for (int i = 0; i < frames; ++i) {
      at += step;
      engine.input().TouchMove(kFinger, at);
      Frame();
    }
  }
  void Lift() {
    engine.input().TouchUp(kFinger);
    Frame();
  }

  // Pitch in -180..180 degrees.
  static float Pitch(const engine::Transform& t) {
    // Euler angles run from 0 to 360, so looking up 30 degrees reads 330 and becomes -30.
    const float x = t.eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }

  TouchField* field = nullptr;
  engine::Transform* lens = nullptr;
  CameraCollider* collider = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* followed = nullptr;
};
