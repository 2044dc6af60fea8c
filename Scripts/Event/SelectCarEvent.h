/*
 * Carries the equipped car's type, which the sender sets after creating the event; traced by enum
 * name.
 */
#pragma once

#include "Scripts/Data/Enums/Cars.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A car was equipped.
class SelectCarEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::Cars carType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["carType"] = EnumName(carType); }
};
