/*
 * Carries a gem number, passed in at construction, to the listeners and the trace record.
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The gem total changed.
class GemEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit GemEvent(int gem) : Gem(gem) {}

  int Gem = 0;

  void WriteFields(engine::Trace::Fields& fields) const override { fields["Gem"] = Gem; }
};
