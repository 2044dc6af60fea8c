#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The gem total changed.
class GemEvent : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit GemEvent(int gem) : Gem(gem) {}

  int Gem = 0;
};
