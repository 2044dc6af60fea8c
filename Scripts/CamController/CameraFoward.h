#pragma once

#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/Camera.h"

// A billboard: each tick its object faces the way the main camera looks, so
// labels above heads read straight on.
class CameraFoward : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(CameraFoward, "CameraFoward")

 public:
  engine::Handle<engine::Camera> main;  // taken when it starts

  void Start() override { main = engine::Camera::main(); }
  void OnTickableUpdated(float dt) override;
};
