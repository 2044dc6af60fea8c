/*
 * Alternates between firing on the spot and moving to a new one near the player. isAttacking_
 * selects the phase and each phase has its own timer. OnUpdate first checks whether the fight may
 * go on and otherwise asks for Move. OnExit gives the agent back its patrol settings.
 */
#include "Scripts/Jobs/Police/ThiefAttackAction.h"

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Player/Player.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"

namespace {
// Metres: the stopping distance a thief walks with outside a fight.
constexpr float kPatrolStoppingDistance = 0.1f;
// Share of the way to facing the player turned each second.
constexpr float kTurnRate = 10.0f;
}  // namespace

void ThiefAttackAction::OnEnter() {
  if (controller_.IsDead()) return;
  if (AllyGun* gun = controller_.gun.Get()) gun->ActivateGunForCombat(true);
  if (engine::NavMeshAgent* agent = controller_.navAgent.Get(); agent && agent->enabled()) {
    agent->SetStoppingDistance(optimalAttackDistance);
    agent->SetSpeed(chaseSpeed);
  }
  isAttacking_ = false;
  // An expired timer makes the first update end the moving phase at once, so firing starts on the
  // tick after.
  repositionTimer_ = 0.0f;
}

void ThiefAttackAction::OnUpdate(float dt) {
  const engine::Transform* player = controller_.GetTarget();
  if (controller_.IsAttackPaused() || !player) {
    controller_.ChangeState(AiState::Move);
    return;
  }
  if (controller_.IsDead()) return;
  // A robber without a defence zone has no such limit and fights wherever the player is.
  if (controller_.GetDefendCenter() && !controller_.IsPlayerInDefenceZone()) {
    controller_.ChangeState(AiState::Move);
    return;
  }
  engine::Transform& self = *controller_.transform();
  engine::Vector3 toPlayer = player->position() - self.position();
  // Height is dropped so the robber stays upright; a zero vector gives no direction to face.
  toPlayer.y = 0.0f;
  // At 0.02 s a tick, it turns 0.2 of the remaining angle.
  if (toPlayer.SqrMagnitude() > 0.0f)
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(toPlayer), kTurnRate * dt));
  engine::NavMeshAgent* agent = controller_.navAgent.Get();
  PlayerAnimator* animator = controller_.Animator.Get();
  if (isAttacking_) {
    if (controller_.IsAgentUsable()) agent->SetIsStopped(true);
    if (animator) animator->Moving(false);
    if (AllyGun* gun = controller_.gun.Get()) gun->Shot();
    attackTimer_ -= dt;
    if (attackTimer_ <= 0.0f) {
      isAttacking_ = false;
      StartRepositioning(player->position());
    }
    return;
  }
  if (animator) animator->Moving(true);
  if (controller_.IsAgentUsable()) agent->SetIsStopped(false);
  repositionTimer_ -= dt;
  // A pending path has no dependable remaining distance yet. The stopping distance is 10 m, so a
  // spot 9 m away already counts as reached.
  const bool arrived = agent && agent->enabled() && !agent->pathPending() &&
                       agent->remainingDistance() <= agent->stoppingDistance();
  if (repositionTimer_ <= 0.0f || arrived) {
    isAttacking_ = true;
    attackTimer_ = attackDuration;
  }
}

void ThiefAttackAction::StartRepositioning(const engine::Vector3& player) {
  engine::NavMeshAgent* agent = controller_.navAgent.Get();
  if (!agent || !agent->enabled()) return;
  // Set before the search: if no mesh point is found, the moving phase still ends after 3 s.
  repositionTimer_ = repositionCooldown;
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(player + engine::Random::InsideUnitSphere() * repositionDistance, hit,
                                      repositionDistance) &&
      controller_.IsAgentUsable())
    agent->SetDestination(hit.position);
}

void ThiefAttackAction::OnExit() {
  if (controller_.IsAgentUsable()) {
    engine::NavMeshAgent& agent = *controller_.navAgent;
    // With the combat value of 10 m left in place, the robber would stop far short of its
    // waypoints. On death this block is skipped, as Die has already disabled the agent.
    agent.SetStoppingDistance(kPatrolStoppingDistance);
    agent.SetIsStopped(false);
    agent.ResetPath();
  }
  if (PlayerAnimator* animator = controller_.Animator.Get()) animator->Moving(false);
  if (AllyGun* gun = controller_.gun.Get()) gun->ActivateGunForCombat(false);
}
