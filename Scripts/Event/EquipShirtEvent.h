#pragma once

#include "Scripts/Data/Enums/ShirtType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Follows each SelectShirtEvent of a shop item.
class EquipShirtEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::ShirtType ShirtType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["ShirtType"] = EnumName(ShirtType); }
};
