/*
 * Moves an ally by its AI type: a patrol steps through its route's waypoints, while an armed ally
 * follows its target until it is close enough to attack. OnUpdate runs the matching handler and
 * afterwards sets the walk animation from the agent's real speed. The handlers may change the
 * state, so the current state is checked before the pose is touched.
 */
#include "Scripts/AIBot/AllyMoveAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Map/Route.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"

namespace {
// Metres left to a waypoint at which it counts as reached.
constexpr float kArrivedDistance = 0.5f;
// Squared metres per second above which the ally shows as walking.
constexpr float kWalkingSqrSpeed = 0.01f;
}  // namespace

void AllyMoveAction::OnEnter() {
  AllyAction::OnEnter();
  if (controller.IsDead() || !controller.IsAgentUsable()) return;
  ResumeAgent();
  AnimateMoving(true);
}

void AllyMoveAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  if (controller.IsDead()) return;
  // An interaction stops the agent before either handler can give it a new destination.
  if (controller.IsInteractingWithPlayer()) {
    if (!controller.IsAgentUsable()) return;
    controller.navAgent->SetIsStopped(true);
    AnimateMoving(false);
    return;
  }
  if (controller.GetAIType() == AIType::Moving) HandlePatrolAIMovement();
  else if (controller.GetAIType() == AIType::Shooting) HandleShootingAIMovement();
  if (behaviour.GetCurrentState() != AiState::Move) return;  // the next state has set the pose
  // The speed is compared squared, so 0.01 means walking starts above 0.1 m/s.
  AnimateMoving(controller.IsAgentUsable() && controller.navAgent->velocity().SqrMagnitude() > kWalkingSqrSpeed);
}

void AllyMoveAction::HandlePatrolAIMovement() {
  const Route* route = controller.GetCurrentRoute();
  const engine::Transform* waypoint = controller.GetCurrentWaypoint();
  // Without a route or a waypoint there is nowhere to walk, so the ally goes back to standing.
  if (!route || !route->HasWaypoints() || !waypoint) {
    behaviour.ChangeState(AiState::Idle);
    return;
  }
  if (controller.IsAgentUsable()) controller.navAgent->SetDestination(waypoint->position());
  const engine::NavMeshAgent* agent = controller.navAgent.Get();
  // While a path is still being computed, the remaining distance says nothing about the waypoint,
  // so arrival is not tested. The index wraps round: with four waypoints, 3 is followed by 0.
  if (agent && agent->enabled() && !agent->pathPending() && agent->remainingDistance() < kArrivedDistance)
    controller.SetCurrentPathIndex((controller.GetCurrentPathIndex() + 1) % static_cast<int>(route->waypoints.size()));
}

// The destination is renewed each tick because the target may move; losing a valid target sends
// the ally back to Find.
void AllyMoveAction::HandleShootingAIMovement() {
  const engine::Transform* target = GetValidTarget();
  if (!target) {
    behaviour.ChangeState(AiState::Find);
    return;
  }
  if (controller.IsAgentUsable()) controller.navAgent->SetDestination(target->position());
  if (engine::Vector3::Distance(controller.transform()->position(), target->position()) <= attackRange)
    behaviour.ChangeState(AiState::Attack);
}

void AllyMoveAction::OnExit() {
  AllyAction::OnExit();
  AnimateMoving(false);
  HaltAgent();
}
