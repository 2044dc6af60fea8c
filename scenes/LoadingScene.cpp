/*
 * Puts the start managers into the world first, then the loading screen.
 */
#include "scenes/LoadingScene.h"

#include "engine/object/World.h"
#include "scenes/LoadingScreenPrefab.h"
#include "scenes/ManagerPrefabs.h"

void LoadingScene::Build(engine::World& world) {
  ManagerPrefabs::AddStartManagers(world);
  LoadingScreenPrefab::Add(world);
}
