/*
 * Walks an ally to a random point beside the player and lets it say one line there. OnEnter fixes
 * the point once, OnUpdate steers to it and watches for arrival, and arrival starts a routine that
 * chats, waits and returns to Idle. OnUpdate keeps checking the player during the chat too, so the
 * state can end before the routine does.
 */
#include "Scripts/AIBot/AllyMoveToPlayerAction.h"

#include <cmath>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"

namespace {
// Metres: how far the point beside the player may move to reach the mesh.
constexpr float kOnMeshDistance = 2.0f;
// Seconds the ally stays after its chat line before it goes back to standing.
constexpr float kChatSeconds = 2.0f;
// Metres: an agent comes to rest at its stopping distance, give or take rounding; that counts as there.
constexpr float kRestSlack = 0.01f;
}  // namespace

void AllyMoveToPlayerAction::OnEnter() {
  AllyAction::OnEnter();
  if (controller.IsDead()) return;
  player_ = GameController::Avatar();
  hasReachedDestination_ = false;
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetAnimation(AnimationType::Run);
  AnimateMoving(true);
  CalculateTargetDestination();
}

// Picks a point on a circle round the player, at the ally's own height: an angle of 90 degrees
// gives 0.5 m along z and none along x. If there is mesh close by, the point is moved onto it.
void AllyMoveToPlayerAction::CalculateTargetDestination() {
  const ::Player* player = player_.Get();
  if (!player) return;
  const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
  const engine::Vector3 around = player->transform()->position();
  engine::Vector3 point{around.x + desiredDistance * std::cos(angle), controller.transform()->position().y,
                        around.z + desiredDistance * std::sin(angle)};
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(point, hit, kOnMeshDistance)) point = hit.position;
  targetDestination_ = point;
  // The agent's stopping distance must match the one OnUpdate tests, or it could come to rest too
  // far away to count as arrived.
  if (engine::NavMeshAgent* agent = controller.navAgent.Get()) agent->SetStoppingDistance(stoppingDistance);
  if (controller.IsAgentUsable()) controller.navAgent->SetDestination(point);
}

void AllyMoveToPlayerAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  const ::Player* player = player_.Get();
  // This runs before the arrival test, so a player who moves during the chat also sends the ally
  // back to Idle.
  if (controller.IsDead() || !player || !IsStill(*player) || !controller.IsAgentUsable()) {
    controller.StopApproaching();
    behaviour.ChangeState(AiState::Idle);
    return;
  }
  if (hasReachedDestination_) return;
  engine::NavMeshAgent& agent = *controller.navAgent;
  engine::Vector3 left = targetDestination_ - controller.transform()->position();
  // Height is ignored, so a difference between the transform and the mesh point does not prevent
  // arrival. With the slack, 0.11 m or less counts as there.
  left.y = 0.0f;
  if (!agent.pathPending() && left.Magnitude() <= stoppingDistance + kRestSlack) {
    // Set so that later ticks return early and the chat starts once per visit.
    hasReachedDestination_ = true;
    controller.StartRoutine(ApproachAndChat(MachineAlive()));
    FaceToward(player->transform()->position());
    return;
  }
  agent.SetDestination(targetDestination_);
}

engine::Routine AllyMoveToPlayerAction::ApproachAndChat(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive) {
  if (controller.IsDead()) co_return;
  AnimateMoving(false);
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetAnimation(AnimationType::Run);
  controller.DisplayRandomChat();
  co_await engine::WaitForSeconds(kChatSeconds);
  // The machine may be gone after the wait, so the weak pointer is tested before any member is
  // used.
  if (alive.expired() || controller.IsDead()) co_return;
  // OnUpdate may have left this state during the wait; a newer state must not be overridden.
  if (behaviour.GetCurrentState() == AiState::MoveToPlayer) behaviour.ChangeState(AiState::Idle);
}

void AllyMoveToPlayerAction::OnExit() {
  AllyAction::OnExit();
  if (controller.IsAgentUsable()) controller.navAgent->ResetPath();
  AnimateMoving(false);
  // Also reached after OnUpdate has already made this call, so on that path it runs twice.
  controller.StopApproaching();
}
