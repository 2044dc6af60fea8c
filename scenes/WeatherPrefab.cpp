/*
 * Creates one weather object at the player's spawn with two inactive particle effects beneath it,
 * and hands both to the Weather component. The GameController gets its reference only if it is
 * already in the world, so the managers must be built first.
 */
#include "scenes/WeatherPrefab.h"

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/GameManger/GameController.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ParticleSystem.h"
#include "town/clock/Weather.h"

namespace {
// The effects hang this far above the point they cover.
constexpr engine::Vector3 kCloudHeight{0.0f, 6.0f, 0.0f};

// A looping effect, off until the weather shows it.
engine::ParticleSystem* Effect(engine::World& world, const char* name, engine::GameObject& weather) {
  engine::GameObject* object = world.CreateObject(name, weather.transform());
  // The offset is local, so the effects stay 6 above the weather object wherever it is put.
  object->transform()->SetLocalPosition(kCloudHeight);
  // Turned off before the particle system is added, so the effect is inactive from the start.
  object->SetActive(false);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->loop = true;
  return effect;
}
}  // namespace

Weather* WeatherPrefab::Add(engine::World& world, const TownLayout& layout) {
  engine::GameObject* object = world.CreateObject(kName);
  // A missing spawn was said by the content check.
  if (const TownLayout::Marker* spawn = layout.FindMarker(layout.playerSpawn))
    object->transform()->SetPosition(spawn->position);
  auto* weather = object->AddComponent<Weather>();
  weather->rain = AddRain(world, *object);
  weather->snow = AddSnow(world, *object);
  if (GameController* controller = world.FindFirst<GameController>()) controller->weather = weather;
  return weather;
}

engine::GameObject* WeatherPrefab::AddRain(engine::World& world, engine::GameObject& weather) {
  engine::ParticleSystem* rain = Effect(world, kRainName, weather);
  // At 80 particles a second, each living 2.5 seconds, about 200 are alive at once.
  rain->rateOverTime = 80.0f;
  rain->startLifetime = 2.5f;
  rain->startSpeed = 4.0f;
  rain->startSize = 0.08f;
  rain->startColor = {0.6f, 0.7f, 0.9f, 0.8f};
  return rain->gameObject();
}

engine::GameObject* WeatherPrefab::AddSnow(engine::World& world, engine::GameObject& weather) {
  engine::ParticleSystem* snow = Effect(world, kSnowName, weather);
  // Half the rain's rate with twice its lifetime gives the same count, 40 * 5 = 200, while the
  // lower start speed makes the snow slower.
  snow->rateOverTime = 40.0f;
  snow->startLifetime = 5.0f;
  snow->startSpeed = 1.5f;
  snow->startSize = 0.15f;
  return snow->gameObject();
}
