/*
 * Places chests from the pool on free points and removes them from the live list once claimed.
 * TrySpawn runs from the base countdown; the count and currentChests_ change together, so a try
 * that finds no point or no chest leaves both as they were.
 */
#include "town/minievents/ChestManager.h"

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

void ChestManager::Start() {
  if (!points) engine::Log::Warning("ChestManager: no spawn points set; no chest spawns");
}

void ChestManager::TrySpawn() {
  const PickupPoints* holder = points.Get();
  GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  if (!holder || !pool) return;
  std::vector<const engine::Transform*> occupied;
  // Occupancy goes by the assigned point, not the chest's position, which differs from the point
  // while the chest is still dropping.
  for (const auto& handle : currentChests_)
    if (const Chest* chest = handle.Get()) occupied.push_back(chest->assignedPoint());
  engine::Transform* point = holder->GetRandomAvailablePoint(occupied);
  if (!point) {
    engine::Log::Warning("Không còn điểm spawn trống cho Chest!");
    return;
  }
  // With offetChestY at 4, a chest for a point at height 1 appears at 5 and lands at 1 after 0.7
  // seconds.
  Chest* chest =
      pool->InstantiateChest(point->position() + engine::Vector3::Up() * offetChestY, engine::Quaternion::Identity());
  if (!chest) return;  // the pool said why
  chest->gameObject()->SetName("Chest");  // not its pool's source copy's name
  chest->SetUp(*this, *point);
  engine::Tweens::Move(*chest->transform(), point->position(), kDropTime)->SetEase(engine::Ease::OutBounce);
  CountSpawned();
  currentChests_.emplace_back(chest);
}

void ChestManager::OnChestCollected(Chest& chest) {
  GameManager* game = GameManager::Instance();
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  if (profile && profile->ProfileMe) profile->ProfileMe->IncreaseChest();
  CountGone();
  std::erase_if(currentChests_, [&chest](const engine::Handle<Chest>& live) { return live.Get() == &chest; });
}
