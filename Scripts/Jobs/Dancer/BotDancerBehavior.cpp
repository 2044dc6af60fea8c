/*
 * Wires up the spectator's machine: the constructor registers Idle with its action, so
 * StartCalculating can name that state as the first, and Dispose destroys the machine before the
 * base class does its own disposal.
 */
#include "Scripts/Jobs/Dancer/BotDancerBehavior.h"

#include <memory>

#include "Scripts/Jobs/Dancer/BotDancerIdleAction.h"

using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;

BotDancerBehavior::BotDancerBehavior(BotDancer& controller) : controller(controller) {
  fsm = std::make_shared<FSM>("BotDancer");
  FSMAction::Create<BotDancerIdleAction>(fsm->AddState(EnumTraits<AiState>::ToNumber(AiState::Idle)), controller);
}

void BotDancerBehavior::StartCalculating() {
  AIBehaviour::StartCalculating();
  if (fsm) fsm->Start(EnumTraits<AiState>::ToNumber(AiState::Idle));
}

void BotDancerBehavior::Dispose() {
  if (fsm) fsm->Destroy();
  AIBehaviour::Dispose();
}
