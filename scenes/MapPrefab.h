#pragma once

#include <string>
#include <vector>

namespace engine {
class Transform;
class World;
}  // namespace engine

class MapController;
class Route;
struct TownLayout;

// The town's hub object "MapController" with its ally spawner: the spawn points and
// walking routes of the layout (each route an object "WalkRoute<n>" holding its points),
// and the cashier shop's point holders.
class MapPrefab {
 public:
  static MapController* Add(engine::World& world, const TownLayout& layout);
  // A route object under parent holding the named points, in order; points the town lacks are left out.
  static Route* AddRoute(engine::World& world, const std::string& name, const std::vector<std::string>& points,
                         engine::Transform& parent);

 private:
  static std::vector<engine::Transform*> Points(engine::World& world, const std::vector<std::string>& names);
};
