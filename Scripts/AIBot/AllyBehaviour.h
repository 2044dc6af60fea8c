#pragma once

#include "Scripts/AIBot/AIBehaviour.h"

class Ally;

// An ally's machine "ally": its nine states, added in the order Idle, Attack, Move,
// Die, MoveToPlayer, MoveToPlayerDance, Flee, Find, HangOut, each with its action. The
// machine has no state until the first switch; each switch is written to the trace.
class AllyBehaviour : public AIBehaviour {
 public:
  explicit AllyBehaviour(Ally& controller);

  void ChangeState(AiState state) override;
  Ally& GetController() const { return controller_; }

 private:
  Ally& controller_;
};
