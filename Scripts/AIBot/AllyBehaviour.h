#pragma once

#include "Scripts/AIBot/AIBehaviour.h"

class Ally;

// An ally's machine "ally": its nine states, added in the order Idle, Attack, Move,
// Die, MoveToPlayer, MoveToPlayerDance, Flee, Find, HangOut. The machine has no state
// until the first switch; what each state does is the work of its actions.
class AllyBehaviour : public AIBehaviour {
 public:
  explicit AllyBehaviour(Ally& controller);

  void ChangeState(AiState state) override { SwitchState(state); }
  Ally& GetController() const { return controller_; }

 private:
  Ally& controller_;
};
