#pragma once

#include "Scripts/AIBot/AllyAction.h"

// Standing still. An armed ally never stands: it goes looking for a target at once.
class AllyIdleAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;
};
