/*
 * Entering Idle stops the agent and drops the walk animation; with no usable agent on the mesh,
 * neither happens.
 */
#include "Scripts/Jobs/Driver/CustomerIDleAction.h"

#include "Scripts/Jobs/Driver/BotCustomer.h"

void CustomerIDleAction::OnEnter() {
  engine::NavMeshAgent* agent = controller_.navAgent.Get();
  if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
  agent->SetIsStopped(true);
  if (::PlayerAnimator* animator = controller_.Animator.Get()) animator->Moving(false);
}
