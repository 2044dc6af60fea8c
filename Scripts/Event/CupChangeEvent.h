/*
 * Carries a cup number, passed in when the event is made, and traces it as "Cup".
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The cup total changed.
class CupChangeEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit CupChangeEvent(int cup) : Cup(cup) {}

  int Cup = 0;

  void WriteFields(engine::Trace::Fields& fields) const override { fields["Cup"] = Cup; }
};
