/*
 * Poses the ally as standing and stops its agent, then sends an armed one on to Find; leaving the
 * state lets the agent move again.
 */
#include "Scripts/AIBot/AllyIdleAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"

void AllyIdleAction::OnEnter() {
  AllyAction::OnEnter();
  PlayerAnimator* animator = controller.Animator.Get();
  if (!animator || !controller.navAgent) return;
  animator->Moving(false);
  animator->SetAnimation(AnimationType::Run);
  if (controller.IsAgentUsable()) controller.navAgent->SetIsStopped(true);
  if (controller.GetAIType() == AIType::Shooting) behaviour.ChangeState(AiState::Find);
}

void AllyIdleAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  // Catches an ally armed while standing, or one whose OnEnter returned early.
  if (controller.GetAIType() == AIType::Shooting) behaviour.ChangeState(AiState::Find);
}

void AllyIdleAction::OnExit() {
  AllyAction::OnExit();
  ResumeAgent();
}
