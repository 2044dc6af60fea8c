#pragma once

#include "Scripts/AIBot/AllyAction.h"

// Fighting the target: aim and fire within range, chase it when it is farther or runs,
// break off when it is gone, dead or the chase time is up. Against another ally, every
// second of fire the attacker may run off, or the target is told it is under fire.
class AllyAttackAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Metres: fire within attackRange; an armed ally chases up to chaseRange.
  float attackRange = 5.0f;
  float chaseRange = 7.0f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  void HandleCombatBehavior(float dt, engine::Transform& target);
  void StartChasing(const engine::Transform& target);
  bool CheckIfTargetIsFleeing(const engine::Transform& target) const;
  void HandleChaseTimer(float dt);
  void HandleTargetReaction(float dt, const engine::Transform& target);
  void HandleDeadTarget(const engine::Transform& target);
  void BreakOff(AiState next);

  float reactionTimer_ = 0.0f;
};
