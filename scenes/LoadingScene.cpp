#include "scenes/LoadingScene.h"

#include "engine/object/World.h"
#include "scenes/ManagerPrefabs.h"
#include "scenes/NextSceneLoader.h"
#include "scenes/SceneCatalog.h"

void LoadingScene::Build(engine::World& world) {
  ManagerPrefabs::AddStartManagers(world);
  engine::GameObject* loader = world.CreateObject("SceneLoader");
  loader->AddComponent<NextSceneLoader>()->sceneIndex = SceneCatalog::kTownScene;
}
