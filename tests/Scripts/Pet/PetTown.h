#pragma once

#include <array>
#include <memory>
#include <string>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PetScaleData.h"
#include "Scripts/Data/Tables/RawPetDataData.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/PetPrefabs.h"
#include "support/EngineFixture.h"

namespace pet_test {

// Where the avatar's pets wander: 2 m out on the four sides of it.
constexpr std::array<engine::Vector3, 4> kWanderPoints{{{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}}};

// A 60 m square of walkable ground round the origin, the pet templates in a pool,
// and the avatar standing at the origin facing +z with its wander points; the
// dragon's table scale is 0.8, the other pets have no row.
class PetTown : public enginetest::EngineTest {
 protected:
  PetTown() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    engine::SettingsStore::SetCurrent(&store);
    engine.scenes().Register(1, "Ground", [](engine::World& world) {
      engine::GameObject* ground = world.CreateObject("Ground");
      ground->transform()->SetPosition({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    });
    engine.LoadSceneNow(1);
    RawPetData dragon;
    dragon.PetType = PetType::CelestialDragon;
    dragon.x = dragon.y = dragon.z = 0.8f;
    table.rawPetDatas = {dragon};
    scales.rawPetDataData = &table;
    PetPrefabs::Register(engine.resources(), layout, pool);
    Build();
    Frames(12);   // past the avatar's own set-up, which would send back the pets a test brings
    log.Clear();  // what a town without its tables says at start
  }
  ~PetTown() override {
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  void Build() {
    engine::World::Batch batch(world());
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    manager->Pool = &pool;
    manager->PetScaleData = &scales;
    player = world().CreateObject("Player")->AddComponent<Player>();
    for (std::size_t i = 0; i < kWanderPoints.size(); ++i) {
      engine::GameObject* point = world().CreateObject("PetPoint" + std::to_string(i + 1), player->transform());
      point->transform()->SetLocalPosition(kWanderPoints[i]);
      player->posRandomForPetMove.emplace_back(point->transform());
    }
    world().CreateObject("GameController")->AddComponent<GameController>()->player = player;
  }

  // A pet out of the pool beside the avatar, as the shop brings one.
  Pet* Bring(PetType type, engine::Vector3 at) {
    Pet* pet = pool.InstantiatePet(type, at);
    player->AddPet(pet);
    return pet;
  }
  // The avatar walks for a frame, so that its pets have seen it move, then stands.
  void WalkOneFrame() {
    player->isMoving = true;
    Frame();
    player->isMoving = false;
  }
  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
  static float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(Flat(a), Flat(b));
  }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::MemorySettingsStore store;
  TownLayout layout;
  RawPetDataData table;
  PetScaleData scales;
  ObjectPool pool;
  Player* player = nullptr;
};

}  // namespace pet_test
