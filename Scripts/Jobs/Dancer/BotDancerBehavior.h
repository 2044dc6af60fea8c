#pragma once

#include "Scripts/AIBot/AIBehaviour.h"

class BotDancer;

// A spectator's machine, "BotDancer": one state, Idle, in which it cheers or
// dances on the spot. It has no move state.
class BotDancerBehavior : public AIBehaviour {
 public:
  explicit BotDancerBehavior(BotDancer& controller);

  void ChangeState(AiState state) override { SwitchState(state); }
  // Starts stepping the machine, in Idle.
  void StartCalculating() override;
  void Dispose() override;

 private:
  BotDancer& controller;
};
