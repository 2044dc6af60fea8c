#pragma once

#include "Scripts/Data/Enums/WeatherType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// The player picked a weather on the clock panel.
class ChangeWeatherEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit ChangeWeatherEvent(::WeatherType type) : type(type) {}

  ::WeatherType type{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["type"] = EnumName(type); }
};
