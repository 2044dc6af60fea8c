#pragma once

#include "core/Runtime/EventManager/GameEvent.h"
#include "engine/object/Handle.h"
#include "engine/ui/ScreenAnimation.h"

namespace ZorvGame::UI {

class UIBackgroundShowEvent final : public Core::Runtime::EventManager::GameEvent {
 public:
  engine::Handle<engine::ScreenAnimation> uiElement;
  bool instantAction = false;
};

}  // namespace ZorvGame::UI
