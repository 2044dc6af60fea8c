/*
 * Walks the ally to a random spot beside the avatar and has it copy, on arrival, the animation the
 * avatar was showing at the start. OnEnter chooses the spot, sets the agent going and starts a
 * coroutine that waits for the arrival. OnUpdate runs alongside and switches to Idle once the
 * player is gone or no longer still. OnExit then undoes whatever stage had been reached.
 */
#include "Scripts/AIBot/AllyMoveToPlayerDanceAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"

namespace {
// Metres: the ally dances somewhere this close round the player, and stops this short of that spot.
constexpr float kAroundPlayer = 0.5f;
constexpr float kArrivedDistance = 0.5f;
}  // namespace

void AllyMoveToPlayerDanceAction::OnEnter() {
  AllyAction::OnEnter();
  if (controller.IsDead()) return;
  player_ = GameController::Avatar();
  const ::Player* player = player_.Get();
  if (!player || !controller.IsAgentUsable()) {
    behaviour.ChangeState(AiState::Idle);
    return;
  }
  // Only x and z of the random point are used, and the height is the ally's own. With the player
  // at (10, 1, 5), an offset of (0.3, 0.2, -0.3) and the ally at height 0, the spot is (10.3, 0,
  // 4.7).
  const engine::Vector3 around = engine::Random::InsideUnitSphere() * kAroundPlayer;
  engine::Vector3 spot = player->transform()->position() + engine::Vector3{around.x, 0.0f, around.z};
  spot.y = controller.transform()->position().y;
  controller.navAgent->SetDestination(spot);
  AnimateMoving(true);
  const PlayerAnimator* dance = player->playerAnimator.Get();
  controller.StartRoutine(ApproachAndDance(MachineAlive(), dance ? dance->currentAnimation : AnimationType::Run));
}

engine::Routine AllyMoveToPlayerDanceAction::ApproachAndDance(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive,
                                                              AnimationType animType) {
  if (controller.IsDead() || !controller.IsAgentUsable()) co_return;
  // Through a plain pointer: g++ 12 destroys a lambda's captures twice inside co_await.
  const std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM>* machine = &alive;
  // The machine is tested first, so the controller is read only while the state machine lives. A
  // missing or disabled agent also ends the wait, as it would never arrive.
  co_await engine::WaitUntil([machine, this] {
    if (machine->expired()) return true;
    const engine::NavMeshAgent* agent = controller.navAgent.Get();
    return !agent || !agent->enabled() || (!agent->pathPending() && agent->remainingDistance() < kArrivedDistance);
  });
  if (alive.expired() || controller.IsDead()) co_return;
  AnimateMoving(false);
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetAnimation(animType);
  if (const ::Player* player = player_.Get()) FaceToward(player->transform()->position());
}

void AllyMoveToPlayerDanceAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  const ::Player* player = player_.Get();
  if (controller.IsDead() || !player || !IsStill(*player)) behaviour.ChangeState(AiState::Idle);
}

void AllyMoveToPlayerDanceAction::OnExit() {
  AllyAction::OnExit();
  // Stopped first, so an unfinished approach cannot start the dance after the state has been left.
  controller.StopAllRoutines();
  if (controller.IsAgentUsable()) controller.navAgent->ResetPath();
  AnimateMoving(false);
  controller.StopDancing();
}
