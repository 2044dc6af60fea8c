/*
 * Steps the state machine a subclass has built and switches it by state id; without a machine it
 * reads as Idle and nothing is stepped or switched.
 */
#include "Scripts/AIBot/AIBehaviour.h"

#include "engine/log/Log.h"

void AIBehaviour::Update(float dt) {
  if (isCalculating && fsm) fsm->Update(dt);
}

AiState AIBehaviour::GetCurrentState() const {
  return fsm ? static_cast<AiState>(fsm->GetCurrentState()) : AiState::Idle;
}

void AIBehaviour::SwitchState(AiState state) {
  // Without a machine the current state reads as Idle, so asking for Idle ends here and logs no
  // warning.
  if (state == GetCurrentState()) return;
  if (!fsm) {
    engine::Log::WarningF("AIBehaviour: no state machine for {0}; nothing switched", EnumName(state));
    return;
  }
  // Remembered before the switch: an enter hook that switches again has the last word.
  currentState_ = state;
  ZorvGame::Core::Runtime::FSM::FSMState* target = fsm->GetState(EnumTraits<AiState>::ToNumber(state));
  if (!target) {
    engine::Log::ErrorF("FSM does not contain state {0}", EnumName(state));
    return;
  }
  fsm->ChangeToState(target);
}
