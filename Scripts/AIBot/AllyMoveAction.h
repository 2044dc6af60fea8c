#pragma once

#include "Scripts/AIBot/AllyAction.h"

// Walking: a walker along its route, an armed ally toward its target. A standing
// ally in this state only keeps its walk animation in step with its agent.
class AllyMoveAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Metres: an armed ally opens fire on a target this close.
  float attackRange = 5.0f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  void HandlePatrolAIMovement();
  void HandleShootingAIMovement();
};
