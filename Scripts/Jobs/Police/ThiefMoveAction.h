#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class Thief;

// A thief walking its route as a loop: it turns to fight when the player steps into
// the route's defence zone, and stops at the route's pause points.
class ThiefMoveAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  // Metres left to a waypoint at which it counts as reached.
  static constexpr float kArrivedDistance = 0.5f;

  ThiefMoveAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Thief& controller)
      : FSMAction(owner), controller_(controller) {}
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  Thief& controller_;
};
