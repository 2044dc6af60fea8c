/*
 * Stops the thief, waits out the pause in a routine, then sends it back to Move. The routine is
 * started on the Thief and OnExit does not stop it, so it checks the state again after the wait.
 */
#include "Scripts/Jobs/Police/ThiefPauseAction.h"

#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Jobs/Police/ThiefBehaviour.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/Waits.h"

void ThiefPauseAction::OnEnter() {
  if (controller_.IsDead()) return;
  if (controller_.IsAgentUsable()) controller_.navAgent->SetIsStopped(true);
  if (PlayerAnimator* animator = controller_.Animator.Get()) animator->Moving(false);
  // The duration is passed by value, so a later change to pauseDuration leaves this wait alone.
  controller_.StartRoutine(PauseRoutine(pauseDuration));
}

void ThiefPauseAction::OnExit() {
  if (!controller_.IsDead() && controller_.IsAgentUsable()) controller_.navAgent->SetIsStopped(false);
}

// A hit may have sent the thief into a fight meanwhile; only a thief still pausing walks on.
engine::Routine ThiefPauseAction::PauseRoutine(float seconds) {
  Thief& thief = controller_;
  co_await engine::WaitForSeconds(seconds);
  const ThiefBehaviour* behaviour = thief.GetBehaviour();
  if (!thief.IsDead() && behaviour && behaviour->GetCurrentState() == AiState::Pause) thief.ChangeState(AiState::Move);
}
