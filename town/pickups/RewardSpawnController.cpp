/*
 * Fills the map's spots with pick-ups taken from the object pool and gives them back to it.
 * SpawnAllRewards runs one shared routine per kind, which draws a type for each spot and keeps a
 * handle to what the pool returns. RemoveReward drops that handle and returns the object through
 * the pool call for its kind.
 */
#include "town/pickups/RewardSpawnController.h"

#include <algorithm>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"

namespace {
// Null when there is no game manager as well as when its pool handle is empty, so callers need one
// check.
ObjectPool* Pool() {
  GameManager* game = GameManager::Instance();
  return game ? game->Pool.Get() : nullptr;
}
}  // namespace

// A kind without templates is skipped; a take the pool refuses is not kept.
template <typename E, typename Templates, typename Take>
void RewardSpawnController::SpawnKind(const Points& points, const Templates& templates, Take take) {
  // Must come before the draw, which needs at least one template to choose from.
  if (templates.empty()) return;
  for (const auto& handle : points) {
    const engine::Transform* point = handle.Get();
    if (!point) continue;
    // The index becomes the enum value directly, so a kind's types must run from 0 without gaps,
    // in step with its template list: index 2 asks for the type whose value is 2. Draws are
    // independent, so two spots may get the same item.
    const int index = engine::Random::Range(0, static_cast<int>(templates.size()));
    engine::Behaviour* reward = take(static_cast<E>(index), point->position());
    if (!reward) continue;
    reward->transform()->SetRotation(engine::Quaternion::Identity());
    activeRewards_.emplace_back(reward->gameObject());
  }
}

void RewardSpawnController::SpawnAllRewards() {
  ObjectPool* pool = Pool();
  if (!pool) {
    engine::Log::Warning("RewardSpawnController: no pool; no pick-up stands on the map");
    return;
  }
  SpawnKind<PetType>(petSpawnPoints, pool->petRewardControllers,
                     [pool](PetType type, engine::Vector3 at) { return pool->InstantiatePetReward(type, at); });
  SpawnKind<BaloType>(baloSpawnPoints, pool->baloRewardControllers,
                      [pool](BaloType type, engine::Vector3 at) { return pool->InstantiateBaloReward(type, at); });
  SpawnKind<GunType>(gunSpawnPoints, pool->gunRewardControllers,
                     [pool](GunType type, engine::Vector3 at) { return pool->InstantiateGunReward(type, at); });
  SpawnKind<FaceType>(faceSpawnPoints, pool->FaceRewardControllers,
                      [pool](FaceType type, engine::Vector3 at) { return pool->InstantiateFaceReward(type, at); });
}

void RewardSpawnController::RemoveReward(engine::GameObject* reward) {
  ObjectPool* pool = Pool();
  // The null test also protects the erase below, where a null reward would match every handle
  // whose object is gone.
  if (!reward || !pool) return;
  std::erase_if(activeRewards_,
                [reward](const engine::Handle<engine::GameObject>& live) { return live.Get() == reward; });
  // The component found tells the kind and carries the type, which the pool needs along with the
  // object.
  if (auto* pet = reward->GetComponent<PetRewardController>()) pool->DestroyPetReward(pet->petType, reward);
  else if (auto* balo = reward->GetComponent<BaloRewardController>()) pool->DestroyBaloReward(balo->baloType, reward);
  else if (auto* gun = reward->GetComponent<GunRewardController>()) pool->DestroyGunReward(gun->gunType, reward);
  else if (auto* face = reward->GetComponent<FaceRewardController>()) pool->DestroyFaceReward(face->faceType, reward);
}
