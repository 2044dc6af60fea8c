#pragma once

#include "Scripts/Data/Enums/BaloType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Follows each SelectBaloEvent of a shop item.
class EquipBaloEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::BaloType BaloType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["BaloType"] = EnumName(BaloType); }
};
