#pragma once

#include "Scripts/Data/Enums/ZodiacType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A zodiac sign was picked on the profile screen.
class SelectZodiac final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit SelectZodiac(::ZodiacType type) : type(type) {}

  ::ZodiacType type{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["type"] = EnumName(type); }
};
