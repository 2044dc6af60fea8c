#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// Counts how far the object it sits on (the avatar) moves into the player's
// statistics: every change of position at every physics step, jumps, falls
// and teleports included.
class PlayerDistanceTracker : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerDistanceTracker, "PlayerDistanceTracker")

 public:
  // Metres. A shorter change in one step is the body settling on the ground,
  // not a move: an avatar standing still counts nothing.
  static constexpr double kSettling = 1e-4;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 lastPosition;
};
