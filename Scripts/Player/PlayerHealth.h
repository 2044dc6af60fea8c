#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

class Player;

// The avatar's health: full at every set-up, the avatar dies when it runs out.
class PlayerHealth : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerHealth, "PlayerHealth")

 public:
  engine::Handle<::Player> Player;
  // The most health, in hit points.
  int health = 20;
  // No lower bound: every further hit goes on subtracting.
  int healthCur = 0;

  void SetInfo() { healthCur = health; }
  void TakeDamage(int damage);
};
