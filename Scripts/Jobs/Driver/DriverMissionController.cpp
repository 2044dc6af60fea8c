/*
 * Builds the list of possible rides by joining two sets of points on their route id. Points takes
 * only direct children that hold an IDRoute, so RouteOf can read the component without a check.
 */
#include "Scripts/Jobs/Driver/DriverMissionController.h"

#include <algorithm>

#include "Scripts/Jobs/Driver/IDRoute.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"

namespace {
std::vector<engine::GameObject*> Points(const engine::Handle<engine::GameObject>& parent) {
  std::vector<engine::GameObject*> points;
  if (const engine::GameObject* holder = parent.Get())
    for (engine::Transform* child : holder->transform()->children())
      if (child->gameObject()->GetComponent<IDRoute>()) points.push_back(child->gameObject());
  return points;
}

int RouteOf(const engine::GameObject* point) { return point->GetComponent<IDRoute>()->id; }

bool HasRoute(const std::vector<engine::GameObject*>& points, int id) {
  return std::any_of(points.begin(), points.end(),
                     [id](const engine::GameObject* point) { return RouteOf(point) == id; });
}
}  // namespace

// Starts from an empty list, so a repeated call does not double the pairs; a missing parent leaves
// it empty. Pickups with ids 1, 1, 2 and destinations with ids 1, 1, 3 give four pairs for route 1
// and one warning each for 2 and 3.
void DriverMissionController::BuildRoutePairs() {
  RoutePairs.clear();
  if (!PickupPointParent || !DestinationPointParent) return;
  const std::vector<engine::GameObject*> pickups = Points(PickupPointParent);
  const std::vector<engine::GameObject*> destinations = Points(DestinationPointParent);
  for (engine::GameObject* pickup : pickups) {
    const int id = RouteOf(pickup);
    const std::size_t before = RoutePairs.size();
    for (engine::GameObject* destination : destinations)
      if (RouteOf(destination) == id) RoutePairs.push_back({pickup, destination, id});
    // An unchanged size means the inner loop found no partner.
    if (RoutePairs.size() == before)
      engine::Log::WarningF("DriverMissionController: route {0} has no destination; its pickup is not used", id);
  }
  for (const engine::GameObject* destination : destinations)
    if (const int id = RouteOf(destination); !HasRoute(pickups, id))
      engine::Log::WarningF("DriverMissionController: route {0} has no pickup; its destination is not used", id);
}
