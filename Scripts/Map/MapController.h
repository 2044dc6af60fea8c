#pragma once

#include <map>
#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Map/AllySpawnController.h"
#include "Scripts/Map/Route.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// The town's hub: the allies out in the town, the patrol routes with how many
// walk each (two at most), and the points the town's activities find through it.
class MapController : public ZorvGame::Core::Runtime::Singleton::Singleton<MapController> {
  ENGINE_BEHAVIOUR(MapController, "MapController")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"MapController", false};
  // A route with this many walkers takes no more.
  static constexpr int kWalkersPerRoute = 2;

  engine::Handle<::AllySpawnController> allySpawnController;
  engine::Handle<engine::Transform> PointPlayerStandingCashier;  // where the player takes the cashier job
  // The cashier job's customers: where they appear and where they wander in the shop.
  std::vector<engine::Handle<engine::Transform>> botSpawnPoints;
  std::vector<engine::Handle<engine::Transform>> botMoveRandomPoints;
  std::vector<engine::Handle<Route>> routes;
  std::vector<engine::Handle<Ally>> activeAllies;

  void Init() override;

  // The route owning the waypoint nearest position, among those with a free slot; null for none.
  Route* FindNearestRoute(engine::Vector3 position) const;
  // Sends the ally along the route and takes a slot; without a route or a free slot it stands instead.
  void AssignRouteToBot(Ally& ally, Route* route);
  void ReleaseRoute(Route* route);
  int WalkersOn(const Route* route) const;
  void AddActiveAlly(Ally* ally) { activeAllies.emplace_back(ally); }

 private:
  std::map<const Route*, int> routeBotCount_;
};
