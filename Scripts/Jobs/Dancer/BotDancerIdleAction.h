#pragma once

#include <array>

#include "Scripts/Data/Enums/AnimationType.h"
#include "core/Runtime/FSM/FSMAction.h"

class BotDancer;

// A spectator standing still: the agent stopped, one of the cheering or dance
// animations chosen at random as it enters.
class BotDancerIdleAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  static constexpr std::array<AnimationType, 5> idleAnimations = {AnimationType::Cheering, AnimationType::Cheering2,
                                                                  AnimationType::Clapping, AnimationType::Dance4,
                                                                  AnimationType::Dance8};

  BotDancerIdleAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, BotDancer& controller)
      : FSMAction(owner), controller(controller) {}

  void OnEnter() override;

 private:
  BotDancer& controller;
};
