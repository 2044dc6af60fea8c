/*
 * Walks a thief round its route by steering the navigation agent from waypoint to waypoint. Each
 * update first looks for a reason to leave (a player to attack, no route, a pause point) and
 * steers only if there is none. The path index is kept through the Thief, so a walk broken off by
 * another state resumes towards the same waypoint.
 */
#include "Scripts/Jobs/Police/ThiefMoveAction.h"

#include "Scripts/Jobs/Police/PausePoint.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Jobs/Police/ThiefBehaviour.h"
#include "Scripts/Jobs/Police/ThiefPauseAction.h"
#include "Scripts/Map/Route.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"

namespace {
engine::Transform* WaypointAt(const Route& route, int index) {
  if (index < 0 || index >= static_cast<int>(route.waypoints.size())) return nullptr;
  return route.waypoints[static_cast<std::size_t>(index)].Get();
}
}  // namespace

void ThiefMoveAction::OnEnter() {
  if (controller_.IsDead() || !controller_.IsAgentUsable()) return;
  engine::NavMeshAgent& agent = *controller_.navAgent;
  agent.SetIsStopped(false);
  agent.SetSpeed(controller_.patrolSpeed);
  if (const Route* route = controller_.GetCurrentRoute())
    if (const engine::Transform* waypoint = WaypointAt(*route, controller_.GetCurrentPathIndex()))
      agent.SetDestination(waypoint->position());
}

void ThiefMoveAction::OnUpdate(float /*dt*/) {
  if (controller_.IsDead()) return;
  if (!controller_.IsAttackPaused() && controller_.IsPlayerInDefenceZone()) {
    controller_.ChangeState(AiState::Attack);
    return;
  }
  const Route* route = controller_.GetCurrentRoute();
  if (!route || !route->HasWaypoints()) {
    controller_.ChangeState(AiState::Idle);
    return;
  }
  if (PausePoint* here = controller_.PausePointHere()) {
    controller_.RememberPause(here);
    if (ThiefPauseAction* pause = controller_.GetBehaviour()->GetPauseAction()) pause->pauseDuration = here->pauseDuration;
    controller_.ChangeState(AiState::Pause);
    return;
  }
  engine::NavMeshAgent* agent = controller_.navAgent.Get();
  // A path still being worked out does not count as arrival, or one arrival could advance the
  // index more than once.
  if (agent && controller_.IsAgentUsable() && !agent->pathPending() && agent->remainingDistance() < kArrivedDistance) {
    // Wraps to the start: with four waypoints, index 3 gives (3 + 1) % 4 = 0. The check for an
    // empty route above keeps the divisor from being zero.
    const int next = (controller_.GetCurrentPathIndex() + 1) % static_cast<int>(route->waypoints.size());
    controller_.SetCurrentPathIndex(next);
    if (const engine::Transform* waypoint = WaypointAt(*route, next)) agent->SetDestination(waypoint->position());
  }
  // The speed is compared squared, so 0.01 means faster than 0.1.
  if (PlayerAnimator* animator = controller_.Animator.Get())
    animator->Moving(agent && agent->enabled() && agent->velocity().SqrMagnitude() > 0.01f);
}

void ThiefMoveAction::OnExit() {
  if (PlayerAnimator* animator = controller_.Animator.Get()) animator->Moving(false);
  if (controller_.IsAgentUsable()) {
    controller_.navAgent->SetIsStopped(true);
    // Drops the destination as well, so OnEnter has to set it again.
    controller_.navAgent->ResetPath();
  }
}
