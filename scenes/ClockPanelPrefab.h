#pragma once

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

class TimerPanel;
class UIManager;

// The HUD's clock panel at the top centre: the part-of-day icon, the time and
// the sun, rain and snow buttons, with the three sky materials it switches.
class ClockPanelPrefab {
 public:
  static constexpr const char* kPanelName = "TimerPanel";
  static constexpr const char* kTimeTextName = "TimeText";
  static constexpr const char* kIconName = "TimeIcon";
  static constexpr const char* kSunName = "WeatherSun";
  static constexpr const char* kRainName = "WeatherRain";
  static constexpr const char* kSnowName = "WeatherSnow";
  static constexpr const char* kSkyDay = "Sky_Day";
  static constexpr const char* kSkyAfternoon = "Sky_Afternoon";
  static constexpr const char* kSkyNight = "Sky_Night";

  static TimerPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static void AddSkies(engine::Resources& resources, TimerPanel& panel);
  static void AddWeatherButtons(engine::World& world, TimerPanel& panel);
};
