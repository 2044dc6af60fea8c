#include "scenes/TownScene.h"

#include "engine/object/World.h"
#include "scenes/ManagerPrefabs.h"
#include "scenes/PoolPrefabs.h"

void TownScene::Build(engine::World& world) {
  world.CreateObject("Town");
  ManagerPrefabs::AddTownManagers(world);
  PoolPrefabs::AddPoolManager(world);
}
