/*
 * Picks a target at random and hands the ally over to Move. Each tick gathers the valid candidates
 * afresh; a pick is written to the controller together with its chase flag and timer, which
 * outlive this state. While the ally is dead, lacks an enabled agent or is interacting with the
 * player, no search takes place.
 */
#include "Scripts/AIBot/AllyFindTargetAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"

namespace {
// Metres round the ally in which other allies are seen.
constexpr float kSearchRadius = 15.0f;
// Seconds put on the controller's chase timer with each new pick.
constexpr float kChaseSeconds = 5.0f;
}  // namespace

void AllyFindTargetAction::OnUpdate(float dt) {
  AllyAction::OnUpdate(dt);
  const engine::NavMeshAgent* agent = controller.navAgent.Get();
  if (controller.IsDead() || !agent || !agent->enabled()) return;
  if (controller.IsInteractingWithPlayer()) {
    HaltAgent();
    AnimateMoving(false);
    return;
  }
  const std::vector<engine::Transform*> candidates = Candidates();
  if (candidates.empty()) {
    controller.SetTarget(nullptr);
    controller.SetChasing(false);
    // An armed ally stays in this state and searches again on the next tick; others go back to
    // where they came from.
    if (controller.GetAIType() != AIType::Shooting) behaviour.ChangeState(controller.GetPreviousState());
    return;
  }
  // The upper bound is exclusive: three candidates give an index of 0, 1 or 2.
  engine::Transform* target =
      candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  controller.SetTarget(target);
  controller.SetChasing(true);
  controller.SetChaseTimer(kChaseSeconds);
  behaviour.ChangeState(AiState::Move);
  // Set after the switch, because OnExit halts the agent on the way out of this state.
  if (controller.IsAgentUsable()) controller.navAgent->SetDestination(target->position());
}

std::vector<engine::Transform*> AllyFindTargetAction::Candidates() const {
  std::vector<engine::Transform*> candidates;
  const UIManager* screens = UIManager::Instance();
  // An open popup keeps the player out of the list; without a UIManager no popup counts as open.
  if (::Player* player = GameController::Avatar();
      player && !(screens && screens->IsAnyPopupOpen()) && Ally::IsValidTarget(player->transform()))
    candidates.push_back(player->transform());
  for (engine::Collider* seen : engine::Physics::OverlapSphere(controller.transform()->position(), kSearchRadius)) {
    Ally* other = seen->gameObject()->GetComponent<Ally>();
    if (other && other != &controller && Ally::IsValidTarget(other->transform()))
      candidates.push_back(other->transform());
  }
  return candidates;
}

void AllyFindTargetAction::OnExit() {
  AllyAction::OnExit();
  HaltAgent();
  AnimateMoving(false);
}
