/*
 * Stores the controller and registers each listed AiState under its numeric value, so a state left
 * out of the list is not added here.
 */
#include "Scripts/AIBot/AllyBehaviour.h"

#include "Scripts/AIBot/Ally.h"

AllyBehaviour::AllyBehaviour(Ally& controller) : controller_(controller) {
  fsm = std::make_shared<ZorvGame::Core::Runtime::FSM::FSM>("ally");
  for (AiState state : {AiState::Idle, AiState::Attack, AiState::Move, AiState::Die, AiState::MoveToPlayer,
                        AiState::MoveToPlayerDance, AiState::Flee, AiState::Find, AiState::HangOut})
    fsm->AddState(EnumTraits<AiState>::ToNumber(state));
}
