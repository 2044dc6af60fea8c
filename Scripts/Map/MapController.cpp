/*
 * Keeps a count of walkers per route and hands out places on them. Init registers the routes with
 * a count of zero and must run before walkers are assigned, since a route without an entry is
 * refused. A caller picks a route with FindNearestRoute, takes a place with AssignRouteToBot and
 * gives it back through ReleaseRoute.
 */
#include "Scripts/Map/MapController.h"

#include <limits>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void MapController::Init() {
  for (const engine::Handle<Route>& route : routes) {
    // A route listed twice is registered and reported once, because try_emplace inserts nothing
    // the second time.
    if (!route || !routeBotCount_.try_emplace(route.Get(), 0).second) continue;
    if (!route->HasWaypoints())
      engine::Log::WarningF("MapController: route {0} has no waypoints; nobody walks it", route->gameObject()->Name());
  }
}

int MapController::WalkersOn(const Route* route) const {
  const auto found = routeBotCount_.find(route);
  return found == routeBotCount_.end() ? 0 : found->second;
}

Route* MapController::FindNearestRoute(engine::Vector3 position) const {
  Route* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Handle<Route>& handle : routes) {
    Route* route = handle.Get();
    if (!route || WalkersOn(route) >= kWalkersPerRoute) continue;
    for (const engine::Handle<engine::Transform>& waypoint : route->waypoints) {
      if (!waypoint) continue;
      const float distance = engine::Vector3::Distance(position, waypoint->position());
      // Strictly nearer, so on a tie the route listed first wins.
      if (distance < best) {
        best = distance;
        nearest = route;
      }
    }
  }
  return nearest;
}

void MapController::AssignRouteToBot(Ally& ally, Route* route) {
  const auto found = route ? routeBotCount_.find(route) : routeBotCount_.end();
  if (found == routeBotCount_.end() || found->second >= kWalkersPerRoute) {
    ally.SetAIType(AIType::Stay, nullptr);
    return;
  }
  ally.SetAIType(AIType::Moving, route);
  ++found->second;
  ally.HoldRouteSlot();
}

void MapController::ReleaseRoute(Route* route) {
  const auto found = route ? routeBotCount_.find(route) : routeBotCount_.end();
  // A surplus release leaves the count at zero.
  if (found != routeBotCount_.end() && found->second > 0) --found->second;
}
