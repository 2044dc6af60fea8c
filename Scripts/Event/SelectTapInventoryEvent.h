#pragma once

#include "Scripts/Data/Enums/InventoryType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// An inventory tab was selected.
class SelectTapInventoryEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::InventoryType TapSelectType{};
};
