#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// Counts how far the object it sits on (the avatar) moves into the player's
// statistics: every change of position at every physics step, jumps, falls
// and teleports included.
class PlayerDistanceTracker : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerDistanceTracker, "PlayerDistanceTracker")

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 lastPosition;
};
