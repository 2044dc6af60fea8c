#include "scenes/TownScene.h"

#include "engine/object/World.h"
#include "scenes/ManagerPrefabs.h"

void TownScene::Build(engine::World& world) {
  world.CreateObject("Town");
  ManagerPrefabs::AddTownManagers(world);
}
