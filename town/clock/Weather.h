#pragma once

#include "Scripts/Data/Enums/WeatherType.h"
#include "Scripts/Event/ChangeWeatherEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// The town's weather, as the player picked it on the clock panel: shows the
// rain or the snowfall. The snow and water pick-ups read it.
class Weather : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Weather, "Weather")

 public:
  engine::Handle<engine::GameObject> snow;  // the snowfall effect
  engine::Handle<engine::GameObject> rain;  // the rain effect

  WeatherType currentWeather() const { return currentWeather_; }

  void OnEnable() override;
  void ChangeWeather(const ChangeWeatherEvent& e);

 private:
  WeatherType currentWeather_ = WeatherType::Sun;
  bool listening_ = false;
};
