#include "scenes/ManagerPrefabs.h"

#include <functional>
#include <string>

#include "Scripts/GameManger/GameController.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"

namespace {

using Builder = std::function<void(engine::GameObject&)>;

template <typename Manager>
std::string TemplateName() {
  return std::string(Manager::singletonAttribute.Name);
}

template <typename Manager>
void AddTemplate(engine::Resources& resources, const Builder& build) {
  build(*resources.CreateTemplate(TemplateName<Manager>()));
}

template <typename Manager>
void AddToScene(engine::World& world, const Builder& build) {
  build(*world.CreateObject(TemplateName<Manager>()));
}

}  // namespace

void ManagerPrefabs::Register(engine::Resources& resources) {
  AddTemplate<ZorvGame::Core::Runtime::TickManager::TickManager>(resources, BuildTickManager);
  AddTemplate<GameController>(resources, BuildGameController);
}

void ManagerPrefabs::AddStartManagers(engine::World& world) {
  AddToScene<ZorvGame::Core::Runtime::TickManager::TickManager>(world, BuildTickManager);
}

void ManagerPrefabs::AddTownManagers(engine::World& world) {
  AddToScene<GameController>(world, BuildGameController);
}

void ManagerPrefabs::BuildTickManager(engine::GameObject& object) {
  object.AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
}

void ManagerPrefabs::BuildGameController(engine::GameObject& object) { object.AddComponent<GameController>(); }
