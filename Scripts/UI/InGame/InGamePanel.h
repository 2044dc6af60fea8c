#pragma once

#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// The HUD over the town: what the avatar and the camera read of it.
class InGamePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(InGamePanel, "InGamePanel")

 public:
  engine::Handle<engine::GameObject> CarBtn;  // enter/leave-car button, shown while a car is in reach
  bool isShooting = false;                    // the shoot button is held
};
