#pragma once

namespace engine {
class Resources;
}  // namespace engine

class ObjectPool;
struct TownLayout;

// The pets' templates, one per PetType in value order ("Pet_Default" ...
// "Pet_WickedEmpyreanDragon"): a small round creature on the Pet layer with a
// navigation agent, a bubble trail ("BubleTrail") and two sounds of its own.
class PetPrefabs {
 public:
  static constexpr const char* kTrailName = "BubleTrail";

  static void Register(engine::Resources& resources, const TownLayout& layout, ObjectPool& pool);
};
