#pragma once

#include "Scripts/Data/Enums/PantsType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Pants were put on; Default when taken off.
class SelectPantEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::PantsType PantType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["PantType"] = EnumName(PantType); }
};
