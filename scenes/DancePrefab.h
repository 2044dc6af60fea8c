#pragma once

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

class DancerMissionController;
class TownLayout;

// The dance job in the town: its manager ("DancerMissionManager") and the five
// stages of the layout, each pad a marker shown while it is the target, with
// its take-job trigger and its spectator points.
class DancePrefab {
 public:
  static constexpr const char* kManagerName = "DancerMissionManager";

  // After the managers, the pool catalogue and the HUD with its dance screen.
  static void Add(engine::World& world, engine::Resources& resources, const TownLayout& layout);

 private:
  static DancerMissionController* AddStages(engine::World& world, engine::Resources& resources,
                                            const TownLayout& layout);
};
