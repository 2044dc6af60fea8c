#include "Scripts/Pet/PetBehavior.h"

#include "Scripts/Pet/PetIdleAction.h"
#include "Scripts/Pet/PetMoveAction.h"
#include "core/Runtime/FSM/FSM.h"
#include "core/Runtime/FSM/FSMAction.h"

using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;

// The machine is not started: it has no state, and reads Idle, until the avatar first walks.
PetBehavior::PetBehavior(Pet& petController) : petController(petController) {
  fsm = std::make_shared<FSM>("pet");
  idleState = fsm->AddState(EnumTraits<AiState>::ToNumber(AiState::Idle));
  moveState = fsm->AddState(EnumTraits<AiState>::ToNumber(AiState::Move));
  FSMAction::Create<PetIdleAction>(idleState, petController);
  FSMAction::Create<PetMoveAction>(moveState, petController);
}

PetBehavior::~PetBehavior() = default;

void PetBehavior::Dispose() {
  if (fsm) fsm->Destroy();
  AIBehaviour::Dispose();
}
