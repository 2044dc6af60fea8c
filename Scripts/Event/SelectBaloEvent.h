#pragma once

#include "Scripts/Data/Enums/BaloType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A backpack was equipped or unequipped.
class SelectBaloEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::BaloType BaloType{};
};
