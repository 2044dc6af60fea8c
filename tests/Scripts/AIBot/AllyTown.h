#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyBehaviour.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Map/Route.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Text.h"
#include "scenes/MapPrefab.h"
#include "support/EngineFixture.h"

namespace ally_test {

// A 60 m square of walkable ground round the origin, with the town's hub, a pool of
// the three ally kinds, and the player standing at the origin.
class AllyTown : public enginetest::EngineTest {
 protected:
  AllyTown() : random(std::make_shared<engine::ScriptedRandom>()) {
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
    for (const auto& entry : EnumTraits<AIType>::Entries())
      pool.allyPrefabs.emplace_back(Template(std::string(entry.name)));
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    manager->Pool = &pool;
    manager->rawHouseData = &houses;
    game = world().CreateObject("GameController")->AddComponent<GameController>();
    player = world().CreateObject("Player")->AddComponent<Player>();
    game->player = player;
    map = world().CreateObject("MapController")->AddComponent<MapController>();
  }
  ~AllyTown() override {
    Ally::DancingAllies().clear();
    Ally::ApproachingAllies().clear();
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  // A bare ally template: agent, health and a name label.
  Ally* Template(const std::string& type) {
    engine::GameObject* body = world().CreateTemplate("Ally_" + type);
    auto* ally = body->AddComponent<Ally>();
    ally->navAgent = body->AddComponent<engine::NavMeshAgent>();
    ally->Allyhealth = body->AddComponent<AllyHealth>();
    ally->textName = world().CreateObject("NameLabel", body->transform())->AddComponent<engine::Text>();
    return ally;
  }

  // A route under the hub through the points, entered into its counts.
  Route* AddRoute(const std::string& name, const std::vector<engine::Vector3>& at) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < at.size(); ++i) {
      names.push_back(name + "Point" + std::to_string(i + 1));
      world().CreateObject(names.back())->transform()->SetPosition(at[i]);
    }
    Route* route = MapPrefab::AddRoute(world(), name, names, *map->transform());
    map->routes.emplace_back(route);
    map->Init();
    return route;
  }

  // An ally out of the pool, set up as the spawner sets it up.
  Ally* Spawn(AIType type, engine::Vector3 at) {
    Ally* ally = pool.InstantiateAlly(type, at);
    map->AddActiveAlly(ally);
    if (type == AIType::Moving) map->AssignRouteToBot(*ally, map->FindNearestRoute(at));
    ally->SetInfo();
    return ally;
  }

  AiState StateOf(const Ally& ally) const { return ally.GetBehaviour()->GetCurrentState(); }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::MemorySettingsStore store;
  ObjectPool pool;
  RawHouseData houses;
  GameController* game = nullptr;
  Player* player = nullptr;
  MapController* map = nullptr;
};

}  // namespace ally_test
