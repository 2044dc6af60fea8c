#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class BotCustomer;

// A customer walking to its goal, its walk shown while it has speed.
class CustomerMoveAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  CustomerMoveAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, BotCustomer& controller)
      : FSMAction(owner), controller_(controller) {}

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  BotCustomer& controller_;
};
