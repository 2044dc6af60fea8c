#pragma once

#include "engine/object/Behaviour.h"

// Counts the player's time in the town into the statistics, every frame, on an
// object that stays active whichever screens are shown or hidden.
class PlayTimeCounter : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayTimeCounter, "PlayTimeCounter")

 protected:
  void Update() override;
};
