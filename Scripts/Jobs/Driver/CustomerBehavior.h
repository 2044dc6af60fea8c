#pragma once

#include "Scripts/AIBot/AIBehaviour.h"
#include "core/Runtime/FSM/FSMState.h"

class BotCustomer;

// A taxi customer's machine: standing (Idle) or walking to its goal (Move).
class CustomerBehavior : public AIBehaviour {
 public:
  explicit CustomerBehavior(BotCustomer& controller);
  ~CustomerBehavior() override;

  void ChangeState(AiState state) override { SwitchState(state); }

 private:
  BotCustomer& controller_;
};
