#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The player started or stopped shooting.
class ShootingStateEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  bool IsShooting = false;
};
