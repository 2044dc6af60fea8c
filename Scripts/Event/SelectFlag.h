#pragma once

#include "Scripts/Data/Enums/FlagType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A flag was picked on the profile screen.
class SelectFlag final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit SelectFlag(::FlagType type) : type(type) {}

  ::FlagType type{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["type"] = EnumName(type); }
};
