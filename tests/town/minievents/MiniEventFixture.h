#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/MiniEventPrefabs.h"
#include "scenes/UiWidgets.h"
#include "support/EngineFixture.h"
#include "town/clock/Weather.h"
#include "town/minievents/ChestManager.h"
#include "town/minievents/CleanableManager.h"
#include "town/minievents/TreasureChestPanel.h"

// The game manager with a profile on a fresh store, the shipped pick-up
// templates in the pool, a weather, a main camera looking down on the
// origin from the south, scripted draws and tables the tests fill:
// by default one trash row (20 gold) and one chest row (10 gold, no gems).
class MiniEventFixture : public enginetest::EngineTest {
 protected:
  MiniEventFixture() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    engine::SettingsStore::SetCurrent(&store);
    world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    MiniEventPrefabs::AddTemplates(engine::Resources::Current(), pool, TownLayout{});
    game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    weather = world().CreateObject("Weather")->AddComponent<Weather>();
    engine::GameObject* lens = world().CreateObject("Main Camera");
    lens->SetTag("MainCamera");
    lens->transform()->SetPositionAndRotation({0, 8, -8}, engine::Quaternion::Euler(45, 0, 0));
    lens->AddComponent<engine::Camera>();
    Frame();
    game->Pool = &pool;
    game->rawTrashRewardData = &trashRewards;
    game->rawChestRewardData = &chestRewards;
    game->PlayerProfile = std::make_shared<PlayerProfile>();
    game->PlayerProfile->Load();
    trashRewards.rawTrashRewards = {{1, RewardCollectType::Cash, 20, 1}};
    chestRewards.rawChestRewards = {{1, RewardCollectType::Cash, 10, 0, 1}};
    log.Clear();  // a game manager without its tables says so as it wakes
  }
  ~MiniEventFixture() override {
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  PlayerProfile& Profile() { return *game->PlayerProfile; }
  // The warnings but the profile's about the HUD bursts and sounds this town has not got.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> kept;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning))
      if (line.rfind("PlayerProfile: no ", 0) != 0) kept.push_back(line);
    return kept;
  }

  // Spawn points along the x axis, 10 m apart from the origin on.
  PickupPoints* AddPoints(int count) {
    auto* points = world().CreateObject("Points")->AddComponent<PickupPoints>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* point = world().CreateObject("Point" + std::to_string(i));
      point->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
      points->pos.emplace_back(point->transform());
    }
    return points;
  }
  // A manager whose countdown has run out, over count points.
  CleanableManager* AddManager(CleanableKind kind, int count = 1) {
    engine::World::Batch batch(world());
    auto* manager = world().CreateObject("Manager")->AddComponent<CleanableManager>();
    manager->kind = kind;
    manager->weather = weather;
    manager->points = AddPoints(count);
    manager->time = 0.0f;
    manager->timeInterval = 10.0f;
    return manager;
  }
  void SetWeather(WeatherType type) { weather->ChangeWeather(ChangeWeatherEvent(type)); }

  // The avatar's body, to walk in and out of zones.
  engine::Collider& Avatar() {
    if (!avatar_) {
      engine::GameObject* body = world().CreateObject("Player");
      body->SetTag("Player");
      body->transform()->SetPosition({0, 0, -100});  // behind the camera: it is walked in by hand
      avatar_ = body->AddComponent<engine::BoxCollider>();
    }
    return *avatar_;
  }
  // A tap on the screen where the main camera shows position, held for one frame.
  void TapAt(engine::Vector3 position) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(position);
    engine.input().TouchDown(kFinger, {screen.x, screen.y});
    Frame();
    engine.input().TouchUp(kFinger);
    Frame();
  }

  static constexpr int kFinger = 0;
  std::shared_ptr<engine::ScriptedRandom> random;
  engine::MemorySettingsStore store;
  ObjectPool pool;
  RawTrashRewardData trashRewards;
  RawChestRewardData chestRewards;
  GameManager* game = nullptr;
  Weather* weather = nullptr;

 private:
  engine::Collider* avatar_ = nullptr;
};
