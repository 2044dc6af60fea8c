/*
 * Carries a gold number, passed in at construction, to the listeners and the trace record.
 */
#pragma once

#include "core/Runtime/EventManager/GameEvent.h"

// The gold total changed.
class GoldEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit GoldEvent(int gold) : Gold(gold) {}

  int Gold = 0;

  void WriteFields(engine::Trace::Fields& fields) const override { fields["Gold"] = Gold; }
};
