#include "Scripts/Jobs/Driver/DriverMissionController.h"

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
}  // namespace

void DriverMissionController::BuildRoutePairs() {
  RoutePairs.clear();
  if (!PickupPointParent || !DestinationPointParent) return;
  const std::vector<engine::GameObject*> destinations = Points(DestinationPointParent);
  for (engine::GameObject* pickup : Points(PickupPointParent)) {
    const int id = pickup->GetComponent<IDRoute>()->id;
    const std::size_t before = RoutePairs.size();
    for (engine::GameObject* destination : destinations)
      if (destination->GetComponent<IDRoute>()->id == id) RoutePairs.push_back({pickup, destination, id});
    if (RoutePairs.size() == before)
      engine::Log::WarningF("DriverMissionController: route {0} has no destination; its pickup is not used", id);
  }
}
