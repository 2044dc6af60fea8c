#pragma once

#include "Scripts/Data/Enums/AvatarType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// The avatar choice was confirmed.
class ConfirmAvatarEvent : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::AvatarType AvatarType{};
};
