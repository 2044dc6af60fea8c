/*
 * Holds the thief still by stopping its agent and walking animation on entry; the exit lifts the
 * stop, leaving the agent ready.
 */
#include "Scripts/Jobs/Police/ThiefIdleAction.h"

#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"

void ThiefIdleAction::OnEnter() {
  if (PlayerAnimator* animator = controller_.Animator.Get()) animator->Moving(false);
  if (controller_.IsAgentUsable()) controller_.navAgent->SetIsStopped(true);
}

void ThiefIdleAction::OnExit() {
  if (controller_.IsAgentUsable()) controller_.navAgent->SetIsStopped(false);
}
