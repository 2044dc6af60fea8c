#pragma once

#include "Scripts/Interface/IDamageable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

// The health of an ally or a thief. Not clamped: damage may take it below 0,
// and the owner counts 0 or below as dead.
class AllyHealth : public engine::Behaviour {
  ENGINE_BEHAVIOUR(AllyHealth, "AllyHealth")

 public:
  // Full health in hit points, per template.
  int maxHealth = 20;

  // Takes the owner and starts at full health.
  void Initialize(IDamageable* owner);
  int CurrentHealth() const { return currentHealth_; }
  void SetCurrentHealth(int health) { currentHealth_ = health; }
  void ResetHealth() { currentHealth_ = maxHealth; }

 private:
  int currentHealth_ = 0;
  engine::Handle<IDamageable> owner_;
};
