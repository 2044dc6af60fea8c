#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

class ObjectPool;

// Stands one random pick-up of the right kind on every map spot when the town
// starts (pets, backpacks, guns, then faces); the index drawn is the item's
// type. Pick-ups of items already had hide themselves.
class RewardSpawnController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(RewardSpawnController, "RewardSpawnController")

 public:
  using Points = std::vector<engine::Handle<engine::Transform>>;

  Points petSpawnPoints;  // set by the scene, in spot order
  Points baloSpawnPoints;
  Points gunSpawnPoints;
  Points faceSpawnPoints;

  const std::vector<engine::Handle<engine::GameObject>>& activeRewards() const { return activeRewards_; }

  void Start() override { SpawnAllRewards(); }
  void SpawnAllRewards();
  void RemoveReward(engine::GameObject* reward);

 private:
  template <typename E, typename Templates, typename Take>
  void SpawnKind(const Points& points, const Templates& templates, Take take);

  std::vector<engine::Handle<engine::GameObject>> activeRewards_;
};
