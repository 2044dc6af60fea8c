#pragma once

#include "Scripts/Data/Enums/ShirtType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A shirt was put on; Default when taken off.
class SelectShirtEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::ShirtType ShirtType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["ShirtType"] = EnumName(ShirtType); }
};
