/*
 * Builds the guns and their shared projectile out of primitive shapes and components.
 * AddProjectile makes one projectile template and stores it as the pool's list of projectiles;
 * arming a character later reads the first entry of that list and gives it to each gun model, so
 * the projectile has to be in the pool before anyone is armed. Both arming calls go through one
 * template and differ only in the gun component, the number of guns and the pool they read.
 */
#include "scenes/GunPrefabs.h"

#include <string>

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Player/ProjectTile.h"
#include "Scripts/Player/VantrelProjectileScript.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "scenes/ContentAsset.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/Shapes.h"

namespace {
constexpr engine::Vector3 kHand{0.25f, 1.15f, 0.3f};
constexpr engine::Vector3 kModel{0.06f, 0.1f, 0.4f};
constexpr engine::Vector3 kMuzzle{0.0f, 0.05f, 0.25f};
constexpr engine::Color kGunColour{0.15f, 0.15f, 0.18f, 1.0f};
constexpr engine::Color kTrailColour{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kImpactColour{0.9f, 0.6f, 0.2f, 1.0f};
constexpr float kProjectileRadius = 0.05f;

engine::ParticleSystem* Effect(engine::Resources& resources, const std::string& name, engine::Color colour, bool loop) {
  auto* effect = resources.CreateTemplate(name)->AddComponent<engine::ParticleSystem>();
  effect->startColor = colour;
  effect->loop = loop;
  effect->startLifetime = 0.3f;
  effect->startSize = 0.08f;
  return effect;
}

// A negative result means there is no such layer, and both uses test for it: a negative shift in
// the layer mask would be undefined behaviour.
int LayerNamed(engine::Resources& resources, const char* name) {
  return ContentAsset::Of(resources).tables->town.LayerIndex(name);
}
}  // namespace

void GunPrefabs::AddProjectile(engine::Resources& resources, ObjectPool& pool) {
  engine::GameObject* object = resources.CreateTemplate("Projectile");
  if (const int layer = LayerNamed(resources, "Projectile"); layer >= 0) object->SetLayer(layer);
  // The shape is sized by diameter and the collider by radius: 2 * 0.05 gives a sphere 0.1 across
  // that matches the 0.05 radius.
  Shapes::Add(resources, *object, engine::PrimitiveType::Sphere, engine::Vector3::One() * (2 * kProjectileRadius),
              kTrailColour);
  object->AddComponent<engine::SphereCollider>()->SetRadius(kProjectileRadius);
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->SetMass(1.0f);  // so an impulse of the row's speed flies at that many metres a second
  body->SetUseGravity(false);
  auto* hit = object->AddComponent<VantrelProjectileScript>();
  // One bit per layer found, so layers 3 and 5 would give 8 + 32 = 40; names without a layer add
  // nothing.
  int layers = 0;
  for (const char* name : {"Ground", "Building", "Car", "Player", "Ally"})
    if (const int layer = LayerNamed(resources, name); layer >= 0) layers |= 1 << layer;
  hit->collisionLayers = engine::LayerMask(layers);
  hit->impactParticle = Effect(resources, "ProjectileImpact", kImpactColour, false);
  hit->projectileParticle = Effect(resources, "ProjectileTrail", kTrailColour, true);
  auto* projectile = object->AddComponent<ProjectTile>();
  projectile->rig = body;
  projectile->_projectileScript = hit;
  // Replaces the whole list, so the new projectile is at index 0, where AddGun looks.
  pool.projectilePrefabs = {projectile};
}

template <typename Gun>
Gun* GunPrefabs::AddGun(engine::Resources& resources, engine::GameObject& owner, int count, const ObjectPool* pool) {
  engine::World& world = owner.world();
  engine::GameObject* holder = world.CreateObject(kGunName, owner.transform());
  holder->transform()->SetLocalPosition(kHand);
  auto* gun = holder->AddComponent<Gun>();
  // Without a pool or a projectile the pointer is null and is still added for each gun, which
  // keeps the lists below equally long.
  ProjectTile* projectile = pool && !pool->projectilePrefabs.empty() ? pool->projectilePrefabs[0].Get() : nullptr;
  const auto& types = EnumTraits<GunType>::Entries();
  for (int i = 0; i < count && i < static_cast<int>(types.size()); ++i) {
    engine::GameObject* model =
        world.CreateObject("Gun_" + std::string(types[static_cast<std::size_t>(i)].name), holder->transform());
    Shapes::Add(resources, *model, engine::PrimitiveType::Box, kModel, kGunColour);
    model->SetActive(false);
    engine::Transform* muzzle = world.CreateObject("ShotPoint", model->transform())->transform();
    muzzle->SetLocalPosition(kMuzzle);
    // The three lists grow together, so one index picks a gun's model, muzzle and projectile, in
    // the order of the GunType entries.
    gun->Guns.emplace_back(model);
    gun->shot_points.emplace_back(muzzle);
    gun->projectilePrefabs.emplace_back(projectile);
  }
  return gun;
}

GunForPlayer* GunPrefabs::ArmAvatar(engine::Resources& resources, engine::GameObject& avatar) {
  return AddGun<GunForPlayer>(resources, avatar, static_cast<int>(EnumTraits<GunType>::Entries().size()),
                              resources.Load<ObjectPool>(PoolPrefabs::kCatalogueName));
}

AllyGun* GunPrefabs::ArmTownsperson(engine::Resources& resources, engine::GameObject& body, const ObjectPool& pool) {
  return AddGun<AllyGun>(resources, body, kTownspersonGuns, &pool);
}
