#pragma once

#include "Scripts/AIBot/AIBehaviour.h"

class Thief;
class ThiefPauseAction;

// A thief's machine "ally": Idle, Attack, Move, Die and Pause, added in that order.
class ThiefBehaviour : public AIBehaviour {
 public:
  explicit ThiefBehaviour(Thief& controller);

  void ChangeState(AiState state) override { SwitchState(state); }
  ThiefPauseAction* GetPauseAction() const { return pause_; }

 private:
  ThiefPauseAction* pause_ = nullptr;
};
