#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class BotCustomer;

// A customer standing still: the walk stops as it starts.
class CustomerIDleAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  CustomerIDleAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, BotCustomer& controller)
      : FSMAction(owner), controller_(controller) {}

  void OnEnter() override;

 private:
  BotCustomer& controller_;
};
