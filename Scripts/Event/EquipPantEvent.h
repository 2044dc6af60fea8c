#pragma once

#include "Scripts/Data/Enums/PantsType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Follows each SelectPantEvent of a shop item.
class EquipPantEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::PantsType PantsType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["PantsType"] = EnumName(PantsType); }
};
