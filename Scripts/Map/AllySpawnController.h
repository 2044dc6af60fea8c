#pragma once

#include <set>
#include <utility>
#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/routines/Routine.h"

class MapController;
class ObjectPool;

// Keeps townsfolk round the player: fills free spawn points within view with allies of a
// random type, sends walkers along routes, and returns to the pool those that stay far
// away for a few seconds. At start it brings back the player's contacts, who stay.
class AllySpawnController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(AllySpawnController, "AllySpawnController")

 public:
  std::vector<engine::Handle<engine::Transform>> spawnPoints;
  // Metres from the player (or the car it drives): points this close are used; allies
  // farther than despawnRadius for despawnDelay seconds go back to the pool.
  float spawnRadius = 20.0f;
  float despawnRadius = 25.0f;
  float despawnDelay = 3.0f;
  int maxBots = 10;

  void Start() override;

  // One pass of the management routine: despawn, then spawn when there is room.
  void ManageBots(float dt);
  // The player's car while the camera rides in it, else the player; the origin without one.
  static engine::Vector3 GetReferencePosition();

 private:
  engine::Routine ManageBotsRoutine();
  void SpawnBotsInRadius(engine::Vector3 reference);
  void DespawnBotsOutsideRadius(engine::Vector3 reference, float dt);
  void Despawn(Ally& ally);
  void RespawnContactAllies();
  static AIType DrawType();
  static ObjectPool* Pool();

  // The running countdown of the ally, or null.
  float* DespawnTimerOf(const Ally& ally);
  void DropDespawnTimer(const Ally& ally);

  engine::Handle<MapController> mapController_;
  // Seconds left before each far ally goes back to the pool; few allies, so a plain list.
  std::vector<std::pair<engine::Handle<Ally>, float>> despawnTimers_;
  std::set<const engine::Transform*> occupiedSpawnPoints_;
};
