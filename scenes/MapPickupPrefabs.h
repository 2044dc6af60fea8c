#pragma once

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

class ObjectPool;
struct TownLayout;

// The shop items standing on the map: one pool template per item
// ("<Kind>Reward_<Value>": a trigger zone, a floating model, and over it the
// price marks "GemHolder", "DollaHolder" and "VidHolder" with their labels
// "GemText", "DollaText" and "VidText"), and the spawner
// ("RewardSpawnController") over the layout's map spots.
class MapPickupPrefabs {
 public:
  static void AddTemplates(engine::Resources& resources, ObjectPool& pool, const TownLayout& layout);
  // After the layout's spots are in the world.
  static void Add(engine::World& world, const TownLayout& layout);
};
