/*
 * Registers the two scene builders under fixed indices and names, then passes the engine's
 * resources to the pool and manager prefabs for theirs.
 */
#include "scenes/SceneCatalog.h"

#include "engine/loop/Engine.h"
#include "scenes/LoadingScene.h"
#include "scenes/ManagerPrefabs.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/TownScene.h"

void SceneCatalog::RegisterAll(engine::Engine& engine) {
  engine.scenes().Register(kLoadingScene, "Loading", LoadingScene::Build);
  engine.scenes().Register(kTownScene, "Town", TownScene::Build);
  PoolPrefabs::Register(engine.resources());
  ManagerPrefabs::Register(engine.resources());
}
