/*
 * Spawns litter, snow or puddles, one kind per manager, and settles each one that is cleared. The
 * base countdown calls MayAppear and then TrySpawn, which takes a pick-up from the pool, sets it
 * up and records it; the pick-up later calls OnCollected, which undoes that record and pays. The
 * pool and the profile are looked up at each use, and a null one skips the step that needs it.
 */
#include "town/minievents/CleanableManager.h"

#include <algorithm>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace {
// Each kind's spawn rotation and scale; the templates are modelled for these.
constexpr float kLitterScale = 25.0f;
constexpr float kSnowScale = 0.8f;
constexpr float kWaterScale = 5.0f;
// A quarter turn about x, which is why the litter's arrow bobs along z in Trash::ArrowAxis.
constexpr float kLitterPitch = -90.0f;
// Indexed by the value of CleanableKind, so Snow, being 1, gives the second name; the two orders
// must stay the same.
constexpr const char* kTemplateNames[] = {"Trash", "Snow", "Water"};  // by kind
}  // namespace

ObjectPool* CleanableManager::Pool() {
  GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}

const char* CleanableManager::Name() const {
  switch (kind) {
    case CleanableKind::Litter: return "TrashManager";
    case CleanableKind::Snow: return "SnowManager";
    case CleanableKind::Water: return "WaterManager";
  }
  // Reached if kind holds a value outside the enumerators.
  return "CleanableManager";
}

void CleanableManager::Start() {
  if (!points) engine::Log::WarningF("{0}: no spawn points set; nothing spawns", Name());
  if (kind != CleanableKind::Litter && !weather) engine::Log::WarningF("{0}: no weather set; nothing spawns", Name());
}

bool CleanableManager::MayAppear() const {
  switch (kind) {
    case CleanableKind::Litter: return true;
    case CleanableKind::Snow: return weather && weather->currentWeather() == WeatherType::Snow;
    case CleanableKind::Water: return weather && weather->currentWeather() == WeatherType::Rain;
  }
  return false;
}

void CleanableManager::TrySpawn() {
  const PickupPoints* holder = points.Get();
  ObjectPool* pool = Pool();
  if (!holder || !pool) return;
  std::vector<engine::Vector3> occupied;
  // A pick-up that is shrinking away no longer holds its point, so a new one may be placed there
  // during the shrink.
  for (const auto& handle : current_)
    if (const Cleanable* pickup = handle.Get(); pickup && !pickup->isCollected())
      occupied.push_back(pickup->transform()->position());
  const engine::Transform* point = holder->SetRandomStartPoint(occupied);
  if (!point) return;
  Cleanable* pickup = Take(*pool, point->position());
  if (!pickup) return;  // the pool said why
  pickup->SetUp(*this);
  // Counted after the pick-up exists, so a failed take does not use up a place under the cap.
  CountSpawned();
  current_.emplace_back(pickup);
}

Cleanable* CleanableManager::Take(ObjectPool& pool, engine::Vector3 at) const {
  Cleanable* pickup = nullptr;
  float scale = 1.0f;
  switch (kind) {
    case CleanableKind::Litter:
      pickup = pool.InstantiateTrash(at, engine::Quaternion::Euler(kLitterPitch, 0.0f, 0.0f));
      scale = kLitterScale;
      break;
    case CleanableKind::Snow:
      pickup = pool.InstantiateSnow(at, engine::Quaternion::Identity());
      scale = kSnowScale;
      break;
    case CleanableKind::Water:
      pickup = pool.InstantiateWater(at, engine::Quaternion::Identity());
      scale = kWaterScale;
      break;
  }
  if (!pickup) return nullptr;
  // Needed on every take, not just the first: a cleared pick-up was shrunk to scale zero before it
  // went back.
  pickup->transform()->SetLocalScale(engine::Vector3::One() * scale);
  pickup->gameObject()->SetName(kTemplateNames[static_cast<int>(kind)]);  // not its pool's source copy's name
  return pickup;
}

void CleanableManager::GiveBack(Cleanable& pickup) const {
  ObjectPool* pool = Pool();
  if (!pool) return;
  switch (kind) {
    // The pool has a method per concrete class, so the shared Cleanable is cast back to the class
    // this kind was taken as.
    case CleanableKind::Litter: pool->DestroyTrash(dynamic_cast<Trash*>(&pickup)); return;
    case CleanableKind::Snow: pool->DestroySnow(dynamic_cast<Snow*>(&pickup)); return;
    case CleanableKind::Water: pool->DestroyWater(dynamic_cast<Water*>(&pickup)); return;
  }
}

void CleanableManager::OnCollected(Cleanable& pickup) {
  GiveBack(pickup);
  GameManager* game = GameManager::Instance();
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  // Litter alone counts in the profile's garbage statistic; snow and water just pay.
  if (kind == CleanableKind::Litter && profile && profile->ProfileMe) profile->ProfileMe->IncreaseGarbage();
  // Lowering the count lets Update spawn again once it had passed max.
  CountGone();
  std::erase_if(current_, [&pickup](const engine::Handle<Cleanable>& live) { return live.Get() == &pickup; });
  Pay();
}

void CleanableManager::Pay() const {
  const GameManager* game = GameManager::Instance();
  const RawTrashRewardData* table = game ? game->rawTrashRewardData.Get() : nullptr;
  const RawTrashReward* reward = table ? table->GetRandomReward() : nullptr;
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  if (!reward || !profile) return;  // a table that gives nothing was said by the draw
  switch (reward->RewardCollectType) {
    case RewardCollectType::Diamond: profile->ChangeGem(reward->Q); break;
    case RewardCollectType::Cash: profile->ChangeGold(reward->Q); break;
    case RewardCollectType::Both: break;  // one quantity cannot pay two currencies; the content check refuses it
  }
  if (kind == CleanableKind::Snow)
    engine::Log::InfoF("[snow] +{0} {1}", reward->Q, EnumName(reward->RewardCollectType));
  if (kind == CleanableKind::Water)
    engine::Log::InfoF("[water] +{0} {1}", reward->Q, EnumName(reward->RewardCollectType));
}
