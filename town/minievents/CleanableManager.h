#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "town/clock/Weather.h"
#include "town/minievents/Cleanable.h"
#include "town/minievents/TimedSpawner.h"

class ObjectPool;

// The kinds of pick-up the player clears by tapping.
enum class CleanableKind { Litter, Snow, Water };

// Places litter, snow piles or puddles at free points by the countdown (snow
// only while it snows, puddles only while it rains), takes them from and gives
// them back to the pool, and pays a drawn trash reward for each one cleared.
// Piles and puddles stay when the weather changes.
class CleanableManager : public TimedSpawner {
  ENGINE_BEHAVIOUR(CleanableManager, "CleanableManager")

 public:
  CleanableKind kind = CleanableKind::Litter;
  engine::Handle<Weather> weather;  // the town's, set by the scene; snow and water need it

  const std::vector<engine::Handle<Cleanable>>& current() const { return current_; }

  void Start() override;
  // A cleared pick-up: back to its pool, then counted, paid and logged.
  void OnCollected(Cleanable& pickup);

 protected:
  bool MayAppear() const override;
  void TrySpawn() override;

 private:
  static ObjectPool* Pool();
  Cleanable* Take(ObjectPool& pool, engine::Vector3 at) const;
  void GiveBack(Cleanable& pickup) const;
  void Pay() const;
  const char* Name() const;

  std::vector<engine::Handle<Cleanable>> current_;
};
