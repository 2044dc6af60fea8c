/*
 * Carries the chosen shop tab under the same field name as SelectTapInventoryEvent, but with a
 * different enum type.
 */
#pragma once

#include "Scripts/Data/Enums/ShopTabType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A skin shop tab was selected.
class SelectTapShopEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::ShopTabType TapSelectType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["TapSelectType"] = EnumName(TapSelectType); }
};
