#pragma once

#include "Scripts/Data/Enums/HatType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A hat or hair was put on; Default when taken off.
class SelectHatEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::HatType HatType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["HatType"] = EnumName(HatType); }
};
