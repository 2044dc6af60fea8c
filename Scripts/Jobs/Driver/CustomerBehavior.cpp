/*
 * Builds the customer's state machine with two states, idle and move, each carrying one action
 * that acts on the same controller.
 */
#include "Scripts/Jobs/Driver/CustomerBehavior.h"

#include "Scripts/Jobs/Driver/CustomerIDleAction.h"
#include "Scripts/Jobs/Driver/CustomerMoveAction.h"
#include "core/Runtime/FSM/FSM.h"
#include "core/Runtime/FSM/FSMAction.h"

using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;

CustomerBehavior::CustomerBehavior(BotCustomer& controller) : controller_(controller) {
  fsm = std::make_shared<FSM>("BotCustome");
  // States are keyed by AiState's number, so a state requested by that number must be added here
  // first.
  FSMAction::Create<CustomerIDleAction>(fsm->AddState(EnumTraits<AiState>::ToNumber(AiState::Idle)), controller_);
  FSMAction::Create<CustomerMoveAction>(fsm->AddState(EnumTraits<AiState>::ToNumber(AiState::Move)), controller_);
}

CustomerBehavior::~CustomerBehavior() = default;
