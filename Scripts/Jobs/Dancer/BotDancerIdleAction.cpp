/*
 * Halts the agent and picks an animation as the spectator enters Idle.
 */
#include "Scripts/Jobs/Dancer/BotDancerIdleAction.h"

#include "Scripts/Jobs/Dancer/BotDancer.h"
#include "engine/random/Random.h"

void BotDancerIdleAction::OnEnter() {
  engine::NavMeshAgent* agent = controller.navAgent.Get();
  PlayerAnimator* animator = controller.Animator.Get();
  // Only an enabled agent standing on the mesh is told to stop; the animation below is set either
  // way.
  if (agent && agent->enabled() && agent->isOnNavMesh()) {
    agent->SetIsStopped(true);
    if (animator) animator->Moving(false);
  }
  const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(idleAnimations.size())));
  if (animator) animator->SetAnimation(idleAnimations[pick]);
}
