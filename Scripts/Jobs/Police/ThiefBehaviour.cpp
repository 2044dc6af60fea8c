/*
 * Builds the robber's state machine, with one action for each of its five states. The constructor
 * only assembles it; Thief::SetInfo then calls StartCalculating, and state changes go through
 * ChangeState.
 */
#include "Scripts/Jobs/Police/ThiefBehaviour.h"

#include "Scripts/Jobs/Police/ThiefAttackAction.h"
#include "Scripts/Jobs/Police/ThiefDieAction.h"
#include "Scripts/Jobs/Police/ThiefIdleAction.h"
#include "Scripts/Jobs/Police/ThiefMoveAction.h"
#include "Scripts/Jobs/Police/ThiefPauseAction.h"

using ZorvGame::Core::Runtime::FSM::FSMAction;

ThiefBehaviour::ThiefBehaviour(Thief& controller) {
  fsm = std::make_shared<ZorvGame::Core::Runtime::FSM::FSM>("ally");
  // States are keyed by the number of their AiState value.
  const auto add = [this](AiState state) { return fsm->AddState(EnumTraits<AiState>::ToNumber(state)); };
  auto* idle = add(AiState::Idle);
  auto* attack = add(AiState::Attack);
  auto* move = add(AiState::Move);
  auto* die = add(AiState::Die);
  auto* pause = add(AiState::Pause);
  FSMAction::Create<ThiefIdleAction>(idle, controller);
  FSMAction::Create<ThiefAttackAction>(attack, controller);
  FSMAction::Create<ThiefMoveAction>(move, controller);
  FSMAction::Create<ThiefDieAction>(die, controller);
  // Kept for GetPauseAction; a plain pointer, to be used only while the machine exists.
  pause_ = FSMAction::Create<ThiefPauseAction>(pause, controller);
}
