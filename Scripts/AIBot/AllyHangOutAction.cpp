/*
 * Keeps an ally in its place beside the player and makes it mirror the player's pose. Each tick
 * first checks that the player exists and is near, then turns the ally's index in the
 * GameController's group list into a goal, moves the agent there and picks the pose. The list is
 * shared by the whole group, so its order decides who stands where, and a change in it can move
 * the others to new slots.
 */
#include "Scripts/AIBot/AllyHangOutAction.h"

#include <algorithm>
#include <array>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace {
// Metres: an ally this far from the player leaves the group; its goal may move this far to the mesh.
constexpr float kLeaveDistance = 10.0f;
constexpr float kOnMeshDistance = 2.0f;
// The slots in the player's own frame: behind, to the left, to the right.
constexpr std::array<engine::Vector3, 3> kSlots{engine::Vector3{0.0f, 0.0f, -AllyHangOutAction::DESIRED_DISTANCE},
                                                engine::Vector3{-AllyHangOutAction::DESIRED_DISTANCE, 0.0f, 0.0f},
                                                engine::Vector3{AllyHangOutAction::DESIRED_DISTANCE, 0.0f, 0.0f}};
}  // namespace

void AllyHangOutAction::OnEnter() {
  AllyAction::OnEnter();
  if (engine::NavMeshAgent* agent = controller.navAgent.Get(); agent && agent->enabled()) agent->SetIsStopped(false);
}

void AllyHangOutAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  if (controller.IsDead()) return;
  GameController* game = GameController::Instance();
  const ::Player* player = GameController::Avatar();
  if (!game || !player || !player->playerAnimator) {
    behaviour.ChangeState(AiState::Idle);
    return;
  }
  // Leaving takes two steps: the ally is removed from the shared list, and the controller is told
  // to stop hanging out.
  if (engine::Vector3::Distance(controller.transform()->position(), player->transform()->position()) > kLeaveDistance) {
    game->RemoveHangingOutAlly(&controller);
    controller.StopHangingOut();
    return;
  }
  if (!controller.IsAgentUsable()) return;
  const auto& group = game->GetHangingOutAllies();
  const auto listed = std::find(group.begin(), group.end(), &controller);
  const auto slot = listed - group.begin();
  // An ally that is not listed, or is fourth or later, gets no goal and no pose; this also keeps
  // the index within kSlots.
  if (listed == group.end() || slot >= static_cast<std::ptrdiff_t>(kSlots.size())) return;
  engine::Vector3 goal = SlotGoal(*player, static_cast<int>(slot));
  engine::NavMeshHit hit;
  // With no mesh nearby, the goal is used unchanged.
  if (engine::NavMesh::SamplePosition(goal, hit, kOnMeshDistance)) goal = hit.position;
  controller.navAgent->SetDestination(goal);
  CopyPose(*player);
}

// Turns the slot's offset with the player, then pushes the goal away from group members in list
// order. A player at (10, 0, 5) without rotation gives slot 0 the point (10, 0, 4.7), at the
// ally's own height.
engine::Vector3 AllyHangOutAction::SlotGoal(const Player& player, int slot) const {
  const engine::Transform& body = *player.transform();
  engine::Vector3 goal = body.position() + body.rotation() * kSlots[static_cast<std::size_t>(slot)];
  goal.y = controller.transform()->position().y;
  for (const engine::Handle<Ally>& other : GameController::Instance()->GetHangingOutAllies()) {
    const Ally* mate = other.Get();
    if (!mate || mate == &controller) continue;
    const engine::Vector3 away = goal - mate->transform()->position();
    // A goal at x = 0 with a mate at x = 0.1 moves to x = -0.3, which leaves 0.4 m between them.
    if (away.Magnitude() < DESIRED_DISTANCE) goal = goal + away.Normalized() * DESIRED_DISTANCE;
  }
  return goal;
}

// Relies on the checks in OnUpdate: the agent and the player's animator are used here without a
// test.
void AllyHangOutAction::CopyPose(const Player& player) {
  PlayerAnimator* animator = controller.Animator.Get();
  if (!animator) return;
  const engine::NavMeshAgent& agent = *controller.navAgent;
  // The ally shows as running until it has arrived and the player stands still.
  if (agent.remainingDistance() > agent.stoppingDistance() || !IsStill(player)) {
    animator->SetAnimation(AnimationType::Run);
    animator->Moving(true);
    return;
  }
  const AnimationType pose = player.playerAnimator->currentAnimation;
  // The player's gun pose is not copied; Run stands in for it.
  animator->SetAnimation(pose == AnimationType::HoldGun ? AnimationType::Run : pose);
  animator->Moving(false);
}

void AllyHangOutAction::OnExit() {
  AllyAction::OnExit();
  // The path is dropped so that the agent does not keep walking to the last slot.
  if (engine::NavMeshAgent* agent = controller.navAgent.Get(); agent && agent->enabled()) agent->ResetPath();
  AnimateMoving(false);
}
