#include "town/clock/Weather.h"

#include "core/Runtime/EventManager/EventManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
void Show(engine::GameObject* effect, bool shown) {
  if (effect) effect->SetActive(shown);
}
}  // namespace

// Heard from the first enable for the rest of the scene, so a disabled weather
// still follows the buttons; the bus drops the listener with the object.
void Weather::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &Weather::ChangeWeather);
}

void Weather::ChangeWeather(const ChangeWeatherEvent& e) {
  currentWeather_ = e.type;
  switch (e.type) {
    case WeatherType::Sun:
      Show(rain.Get(), false);
      Show(snow.Get(), false);
      break;
    case WeatherType::Rain:
      Show(rain.Get(), true);
      Show(snow.Get(), false);
      break;
    case WeatherType::Snow:
      Show(snow.Get(), true);
      Show(rain.Get(), false);
      break;
  }
}
