/*
 * Entry lets the agent go, each update matches the walk animation to its real speed, and exit
 * stops it and drops its path, so an old goal is not taken up again.
 */
#include "Scripts/Jobs/Driver/CustomerMoveAction.h"

#include "Scripts/Jobs/Driver/BotCustomer.h"

namespace {
// Squared metres per second above which the customer shows its walk.
constexpr float kWalkingSpeed = 0.01f;

engine::NavMeshAgent* Walking(const BotCustomer& customer) {
  engine::NavMeshAgent* agent = customer.navAgent.Get();
  return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh() ? agent : nullptr;
}

void ShowWalk(const BotCustomer& customer, bool walking) {
  if (::PlayerAnimator* animator = customer.Animator.Get()) animator->Moving(walking);
}
}  // namespace

void CustomerMoveAction::OnEnter() {
  engine::NavMeshAgent* agent = Walking(controller_);
  if (!agent) return;
  agent->SetIsStopped(false);
  ShowWalk(controller_, true);
}

void CustomerMoveAction::OnUpdate(float /*dt*/) {
  const engine::NavMeshAgent* agent = Walking(controller_);
  // The speed is squared: 0.05 m/s gives 0.0025 and stands, 0.2 m/s gives 0.04 and walks. No
  // usable agent counts as standing.
  ShowWalk(controller_, agent && agent->velocity().SqrMagnitude() > kWalkingSpeed);
}

void CustomerMoveAction::OnExit() {
  ShowWalk(controller_, false);
  if (engine::NavMeshAgent* agent = Walking(controller_)) {
    agent->SetIsStopped(true);
    agent->ResetPath();
  }
}
