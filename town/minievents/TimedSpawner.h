#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "town/minievents/PickupPoints.h"

// The countdown every kind of timed pick-up shares: when it runs out while
// the kind may appear, one spawn is tried and the countdown restarts, whether
// or not a pick-up was placed. The cap is tested before the new pick-up is
// counted, so up to max + 1 of a kind can be alive.
class TimedSpawner : public engine::Behaviour {
 public:
  engine::Handle<PickupPoints> points;  // set by the scene
  // Seconds to the next spawn; keeps falling below zero while the kind may not appear.
  float time = 30.0f;
  // The cap, compared with the live count before a spawn.
  int max = 3;
  // Seconds from one spawn attempt to the next.
  float timeInterval = 40.0f;

  int count() const { return count_; }

  void Update() override;

 protected:
  TimedSpawner() = default;

  // Whether this kind may appear now (the weather, for snow and water).
  virtual bool MayAppear() const { return true; }
  // Places one pick-up at a free point, or nothing.
  virtual void TrySpawn() = 0;

  void CountSpawned() { ++count_; }
  void CountGone() {
    if (count_ > 0) --count_;
  }

 private:
  int count_ = 0;
};
