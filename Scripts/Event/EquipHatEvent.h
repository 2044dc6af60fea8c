#pragma once

#include "Scripts/Data/Enums/HatType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Follows each SelectHatEvent of a shop item.
class EquipHatEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::HatType HatType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["HatType"] = EnumName(HatType); }
};
