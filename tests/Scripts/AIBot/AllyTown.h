#pragma once

#include <string>
#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyBehaviour.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Map/Route.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "scenes/MapPrefab.h"
#include "support/SmallTown.h"

namespace ally_test {

// The small town with the town's hub and a pool of the three ally kinds.
class AllyTown : public enginetest::SmallTown {
 protected:
  AllyTown() {
    engine::World::Batch batch(world());
    for (const auto& entry : EnumTraits<AIType>::Entries())
      pool.allyPrefabs.emplace_back(Template(std::string(entry.name)));
    map = world().CreateObject("MapController")->AddComponent<MapController>();
  }
  ~AllyTown() override {
    Ally::DancingAllies().clear();
    Ally::ApproachingAllies().clear();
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

  MapController* map = nullptr;
};

}  // namespace ally_test
