/*
 * Carries the chosen inventory tab. Until the sender sets the field, it holds the zero value of
 * its enum.
 */
#pragma once

#include "Scripts/Data/Enums/InventoryType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// An inventory tab was selected.
class SelectTapInventoryEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::InventoryType TapSelectType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["TapSelectType"] = EnumName(TapSelectType); }
};
