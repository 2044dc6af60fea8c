#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// Where a kind of timed pick-up may appear: the spawn points, and a uniformly
// drawn free one. Each draw takes exactly one random number, and none when
// every point is taken.
class PickupPoints : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PickupPoints, "PickupPoints")

 public:
  std::vector<engine::Handle<engine::Transform>> pos;  // set by the scene
  // The litter points say when they are all taken; the others stay quiet.
  bool warnWhenFull = false;

  // The position of a point whose position is none of occupied, or null.
  const engine::Transform* SetRandomStartPoint(const std::vector<engine::Vector3>& occupied) const;
  // A point that is none of occupied, or null.
  engine::Transform* GetRandomAvailablePoint(const std::vector<const engine::Transform*>& occupied) const;

 private:
  template <typename Taken>
  engine::Transform* Draw(Taken taken) const;
};
