#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

struct TownLayout;
class Weather;

// The town's weather: its rain and snowfall effects over the player's spawn
// (where the camera looks), both off until the player picks them, and the game
// controller's reference.
class WeatherPrefab {
 public:
  static constexpr const char* kName = "Weather";
  static constexpr const char* kRainName = "Rain";
  static constexpr const char* kSnowName = "Snow";

  static Weather* Add(engine::World& world, const TownLayout& layout);

 private:
  static engine::GameObject* AddRain(engine::World& world, engine::GameObject& weather);
  static engine::GameObject* AddSnow(engine::World& world, engine::GameObject& weather);
};
