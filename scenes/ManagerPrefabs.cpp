#include "scenes/ManagerPrefabs.h"

#include <functional>
#include <string>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"
#include "scenes/ContentAsset.h"
#include "scenes/PoolPrefabs.h"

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
  AddTemplate<GameManager>(resources, BuildGameManager);
  AddTemplate<GameController>(resources, BuildGameController);
}

void ManagerPrefabs::AddStartManagers(engine::World& world) {
  AddToScene<ZorvGame::Core::Runtime::TickManager::TickManager>(world, BuildTickManager);
}

void ManagerPrefabs::AddTownManagers(engine::World& world) {
  AddToScene<GameManager>(world, BuildGameManager);
  AddToScene<GameController>(world, BuildGameController);
}

void ManagerPrefabs::BuildTickManager(engine::GameObject& object) {
  object.AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
}

void ManagerPrefabs::BuildGameController(engine::GameObject& object) { object.AddComponent<GameController>(); }

void ManagerPrefabs::BuildGameManager(engine::GameObject& object) {
  engine::Resources& resources = engine::Resources::Current();
  ContentAsset& content = ContentAsset::Of(resources);
  GameContent& tables = *content.tables;
  auto* manager = object.AddComponent<GameManager>();
  manager->RawRifleData = &tables.rifles;
  manager->RawAnimationData = &tables.animations;
  manager->RawPetData = &tables.pets;
  manager->RawCarData = &tables.cars;
  manager->PlayerDataConfig = content.playerConfig;
  manager->RawBaloData = &tables.balos;
  manager->RawHatData = &tables.hats;
  manager->RawShirtData = &tables.shirts;
  manager->RawPantData = &tables.pants;
  manager->RawFaceData = &tables.faces;
  manager->RawChatData = &tables.chats;
  manager->RawRewardInterData = &tables.idleOfferRewards;
  manager->RawRewardRemoveData = &tables.advertLadderRewards;
  manager->Pool = resources.Load<ObjectPool>(PoolPrefabs::kCatalogueName);
  manager->RawPoliceMissonData = &tables.policeMissions;
  manager->RawDriverMissonData = &tables.driverMissions;
  manager->RawCashierMissonData = &tables.cashierMissions;
  manager->RawDancerMissonData = &tables.dancerMissions;
  manager->RawTrackMusicData = &tables.charts;
  manager->RawDancerInfoData = &tables.songs;
  manager->JobDatabase = &tables.jobDatabase;
  manager->rawNameAI = &content.botNames;
  manager->rawChestRewardData = &tables.chestRewards;
  manager->rawTrashRewardData = &tables.trashRewards;
  manager->rawJobCashierData = &tables.products;
  manager->rawChainQuestData = &tables.chainQuests;
  manager->rawHouseData = &tables.houses;
  manager->rawHouseUnlockData = &tables.houseUnlocks;
}
