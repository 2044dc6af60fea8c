#pragma once

#include <memory>
#include <string>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/Data/Tables/RawRifleDataData.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/ProjectTile.h"
#include "Scripts/Player/VantrelProjectileScript.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/GunPrefabs.h"
#include "support/EngineFixture.h"

namespace gun_test {

// The town's layers the projectile sweeps, as the layout names them.
constexpr int kBuilding = 9;
constexpr int kAlly = 13;

// An empty range with the game's projectile template and a gun table of two rows:
// gun 0 with 3 shots of 10, gun 1 with 5 shots of 4; both fly at 50 m/s.
class GunTown : public enginetest::EngineTest {
 protected:
  GunTown() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::Random::SetSource(random);
    engine::SettingsStore::SetCurrent(&store);
    rifles.rawRifleDatas = {Row(GunType::Gun1, 3, 10, 0.0f), Row(GunType::Gun2, 5, 4, 0.25f)};
    GunPrefabs::AddProjectile(engine.resources(), pool);
    engine::World::Batch batch(world());
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    manager->Pool = &pool;
    manager->rawHouseData = &houses;
    manager->RawRifleData = &rifles;
  }
  ~GunTown() override {
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Random::SetSource(nullptr);
  }

  static RawRifleData Row(GunType type, int ammo, int damage, float fireRate) {
    RawRifleData row;
    row.GunType = type;
    row.Ammo = ammo;
    row.Damage = damage;
    row.Speed = 50;
    row.FireRate = fireRate;
    return row;
  }

  engine::GameObject* Wall(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* wall = world().CreateObject(name);
    wall->transform()->SetPosition(at);
    wall->SetLayer(kBuilding);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
  }

  // A townsperson of 20 health standing at the point, tagged as the town tags them.
  Ally* Townsperson(engine::Vector3 at) {
    engine::World::Batch batch(world());
    engine::GameObject* body = world().CreateObject("Townsperson");
    body->transform()->SetPosition(at);
    body->SetLayer(kAlly);
    body->SetTag("Ally");
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(1.7f);
    capsule->SetRadius(0.25f);
    capsule->SetCenter({0, 0.85f, 0});
    auto* ally = body->AddComponent<Ally>();
    ally->Allyhealth = body->AddComponent<AllyHealth>();
    ally->Allyhealth->Initialize(ally);
    return ally;
  }

  // A projectile of the row leaving from the point along +z, fired by shooter.
  ProjectTile* Fire(engine::Vector3 from, const RawRifleData& row, engine::GameObject* shooter) {
    ProjectTile* projectile =
        pool.InstantiateProjectile(pool.projectilePrefabs[0].Get(), from, engine::Quaternion::Identity());
    projectile->SetInfo(row, shooter);
    return projectile;
  }

  std::shared_ptr<engine::ScriptedRandom> random;
  engine::MemorySettingsStore store;
  ObjectPool pool;
  RawHouseData houses;
  RawRifleDataData rifles;
};

}  // namespace gun_test
