#include "Scripts/AIBot/AllyBehaviour.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyAttackAction.h"
#include "Scripts/AIBot/AllyDeathAction.h"
#include "Scripts/AIBot/AllyFindTargetAction.h"
#include "Scripts/AIBot/AllyFleeAction.h"
#include "Scripts/AIBot/AllyHangOutAction.h"
#include "Scripts/AIBot/AllyIdleAction.h"
#include "Scripts/AIBot/AllyMoveAction.h"
#include "Scripts/AIBot/AllyMoveToPlayerAction.h"
#include "Scripts/AIBot/AllyMoveToPlayerDanceAction.h"
#include "engine/log/Trace.h"
#include "engine/object/GameObject.h"

using ZorvGame::Core::Runtime::FSM::FSMAction;

AllyBehaviour::AllyBehaviour(Ally& controller) : controller_(controller) {
  fsm = std::make_shared<ZorvGame::Core::Runtime::FSM::FSM>("ally");
  const auto add = [this](AiState state) { return fsm->AddState(EnumTraits<AiState>::ToNumber(state)); };
  auto* idle = add(AiState::Idle);
  auto* attack = add(AiState::Attack);
  auto* move = add(AiState::Move);
  auto* die = add(AiState::Die);
  auto* moveToPlayer = add(AiState::MoveToPlayer);
  auto* moveToPlayerDance = add(AiState::MoveToPlayerDance);
  auto* flee = add(AiState::Flee);
  auto* find = add(AiState::Find);
  auto* hangOut = add(AiState::HangOut);
  FSMAction::Create<AllyIdleAction>(idle, controller, *this);
  FSMAction::Create<AllyAttackAction>(attack, controller, *this);
  FSMAction::Create<AllyMoveAction>(move, controller, *this);
  FSMAction::Create<AllyDeathAction>(die, controller, *this);
  FSMAction::Create<AllyMoveToPlayerAction>(moveToPlayer, controller, *this);
  FSMAction::Create<AllyMoveToPlayerDanceAction>(moveToPlayerDance, controller, *this);
  FSMAction::Create<AllyFleeAction>(flee, controller, *this);
  FSMAction::Create<AllyFindTargetAction>(find, controller, *this);
  FSMAction::Create<AllyHangOutAction>(hangOut, controller, *this);
}

void AllyBehaviour::ChangeState(AiState state) {
  if (state != GetCurrentState() && engine::Trace::IsOn())
    engine::Trace::Emit("ally", {{"name", controller_.gameObject()->Name()},
                                 {"id", controller_.gameObject()->GetInstanceID()},
                                 {"state", EnumName(state)}});
  SwitchState(state);
}
