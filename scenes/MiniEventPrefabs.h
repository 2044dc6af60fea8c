#pragma once

#include <string>

namespace engine {
class GameObject;
class Resources;
class Transform;
class World;
}  // namespace engine

class Cleanable;
class CleanableManager;
class ObjectPool;
struct TownLayout;
class UIManager;

// The timed pick-ups of the town: the litter, snow, puddle and chest
// templates of the pool, their spawn-point holders and managers
// ("TrashManager", "SnowManager", "WaterManager", "ChestManager") over the
// layout's timed pick-up points, and the chest's reward screen
// ("TreasureChestPanel", its buttons "ChestClaim" and "ChestDouble", its groups
// "ChestGems" and "ChestCash" with the labels "ChestGemsText" and "ChestCashText").
class MiniEventPrefabs {
 public:
  static constexpr const char* kPickupLayer = "Pickup";
  static constexpr const char* kPanelName = "TreasureChestPanel";
  static constexpr const char* kClaimButtonName = "ChestClaim";
  static constexpr const char* kDoubleButtonName = "ChestDouble";

  static void AddTemplates(engine::Resources& resources, ObjectPool& pool, const TownLayout& layout);
  // After the layout's points and the weather are in the world.
  static void Add(engine::World& world, const TownLayout& layout);
  static void AddPanel(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  template <typename T>
  static T* AddCleanable(engine::Resources& resources, const std::string& name, float spawnScale, int layer);
  static CleanableManager* AddManager(engine::World& world, const TownLayout& layout, const std::string& name,
                                      const std::string& kind);
};
