/*
 * Declares the action that stops a thief's agent on entry and releases it on exit; the referenced
 * Thief must outlive it.
 */
#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class Thief;

// A thief without a route stands still.
class ThiefIdleAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  ThiefIdleAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Thief& controller)
      : FSMAction(owner), controller_(controller) {}
  void OnEnter() override;
  void OnExit() override;

 private:
  Thief& controller_;
};
