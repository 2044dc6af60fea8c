#pragma once

#include <memory>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace enginetest {

// A 60 m square of walkable ground round the origin with the tick list, the pools, the
// game manager with an empty catalogue (`pool`, for the test to fill) and house table, and the avatar
// standing at the origin, known to the game controller. Random numbers come from the
// scripted `random`, the settings from the in-memory `store`.
class SmallTown : public EngineTest {
 protected:
  SmallTown() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    engine::SettingsStore::SetCurrent(&store);
    engine.scenes().Register(1, "Ground", [](engine::World& world) {
      engine::GameObject* ground = world.CreateObject("Ground");
      ground->transform()->SetPosition({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    });
    engine.LoadSceneNow(1);
    engine::World::Batch batch(world());
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    gameManager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    gameManager->Pool = &pool;
    gameManager->rawHouseData = &houses;
    game = world().CreateObject("GameController")->AddComponent<GameController>();
    player = world().CreateObject("Player")->AddComponent<Player>();
    game->player = player;
  }
  ~SmallTown() override {
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::MemorySettingsStore store;
  ObjectPool pool;
  RawHouseData houses;
  GameManager* gameManager = nullptr;
  GameController* game = nullptr;
  Player* player = nullptr;
};

}  // namespace enginetest
