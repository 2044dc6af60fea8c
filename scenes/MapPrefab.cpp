/*
 * Builds the town's hub object, which holds the map controller and the ally spawner, and fills
 * both from the layout. The layout gives names, and Points turns them into transforms already in
 * the world, so the town's objects must exist first. The walking routes are gathered under the
 * hub.
 */
#include "scenes/MapPrefab.h"

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Map/AllySpawnController.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Map/Route.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

MapController* MapPrefab::Add(engine::World& world, const TownLayout& layout) {
  engine::World::Batch batch(world);  // wired before the hub wakes
  engine::GameObject* hub = world.CreateObject("MapController");
  auto* map = hub->AddComponent<MapController>();
  auto* spawner = hub->AddComponent<AllySpawnController>();
  map->allySpawnController = spawner;
  for (engine::Transform* point : Points(world, layout.allySpawnPoints)) spawner->spawnPoints.emplace_back(point);
  // Routes are numbered from one, so index 0 becomes "WalkRoute1".
  for (std::size_t i = 0; i < layout.walkingRoutes.size(); ++i)
    map->routes.emplace_back(
        AddRoute(world, "WalkRoute" + std::to_string(i + 1), layout.walkingRoutes[i], *hub->transform()));
  const TownLayout::CashierShop& shop = layout.cashierShop;
  if (engine::GameObject* stand = world.Find(shop.stand)) map->PointPlayerStandingCashier = stand->transform();
  for (engine::Transform* point : Points(world, shop.spawnPoints)) map->botSpawnPoints.emplace_back(point);
  for (engine::Transform* point : Points(world, shop.wanderPoints)) map->botMoveRandomPoints.emplace_back(point);
  return map;
}

Route* MapPrefab::AddRoute(engine::World& world, const std::string& name, const std::vector<std::string>& points,
                           engine::Transform& parent) {
  engine::GameObject* object = world.CreateObject(name, &parent);
  // The points are moved under the route before CollectPoints runs, so that it finds them there. A
  // point has one parent, so a name used by two routes ends up under the later one.
  for (engine::Transform* point : Points(world, points)) point->SetParent(object->transform());
  auto* route = object->AddComponent<Route>();
  route->CollectPoints();
  return route;
}

// Keeps the order of the names but closes gaps: for A, B and C with B missing it returns A and C,
// so C moves to index 1.
std::vector<engine::Transform*> MapPrefab::Points(engine::World& world, const std::vector<std::string>& names) {
  std::vector<engine::Transform*> points;
  for (const std::string& name : names)
    if (engine::GameObject* object = world.Find(name))
      points.push_back(object->transform());  // the content check names a missing one
  return points;
}
