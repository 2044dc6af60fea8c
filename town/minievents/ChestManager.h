#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "town/minievents/Chest.h"
#include "town/minievents/TimedSpawner.h"

// Drops a treasure chest onto a free point by the countdown, in any weather,
// and counts each one claimed in the player's statistics.
class ChestManager : public TimedSpawner {
  ENGINE_BEHAVIOUR(ChestManager, "ChestManager")

 public:
  static constexpr float kDropTime = 0.7f;  // seconds

  // Metres above its point at which a new chest appears before it drops.
  float offetChestY = 4.0f;

  const std::vector<engine::Handle<Chest>>& current() const { return currentChests_; }

  void Start() override;
  // A claimed chest, already back in its pool.
  void OnChestCollected(Chest& chest);

 protected:
  void TrySpawn() override;

 private:
  std::vector<engine::Handle<Chest>> currentChests_;
};
