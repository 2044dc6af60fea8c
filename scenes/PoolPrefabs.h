#pragma once

#include <string>

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

class ObjectPool;

// Every template the game spawns at run time, registered by name, and the
// catalogue that names them.
class PoolPrefabs {
 public:
  static constexpr const char* kCatalogueName = "ObjectPool";

  static void Register(engine::Resources& resources);
  // The object whose pool manager owns the town's pools.
  static void AddPoolManager(engine::World& world);

 private:
  static void AddCharacters(engine::Resources& resources, ObjectPool& pool);
  static void AddEffectsAndNotes(engine::Resources& resources, ObjectPool& pool);
  static void AddMiniEvents(engine::Resources& resources, ObjectPool& pool);
  static void AddPickUps(engine::Resources& resources, ObjectPool& pool);
  static void AddVehiclesAndGear(engine::Resources& resources, ObjectPool& pool);
};
