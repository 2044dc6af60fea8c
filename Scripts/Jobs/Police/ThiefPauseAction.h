#pragma once

#include "core/Runtime/FSM/FSMAction.h"
#include "engine/routines/Routine.h"

class Thief;

// A thief standing at a pause point for a while, then back on its route.
class ThiefPauseAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  ThiefPauseAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Thief& controller)
      : FSMAction(owner), controller_(controller) {}

  // Seconds the pause lasts; the point paused at sets it.
  float pauseDuration = 0.0f;

  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine PauseRoutine(float seconds);

  Thief& controller_;
};
