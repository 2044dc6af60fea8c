/*
 * Entering this state switches the thief's navigation agent off and plays the death animation,
 * each if present.
 */
#include "Scripts/Jobs/Police/ThiefDieAction.h"

#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"

void ThiefDieAction::OnEnter() {
  if (engine::NavMeshAgent* agent = controller_.navAgent.Get()) agent->SetEnabled(false);
  if (PlayerAnimator* animator = controller_.Animator.Get()) animator->Die();
}
