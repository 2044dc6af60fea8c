#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class Thief;

// A shot-down thief falls where it stands.
class ThiefDieAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  ThiefDieAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Thief& controller)
      : FSMAction(owner), controller_(controller) {}
  void OnEnter() override;

 private:
  Thief& controller_;
};
