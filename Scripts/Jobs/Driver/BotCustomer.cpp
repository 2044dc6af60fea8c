/*
 * Prepares a pooled taxi customer and drives its walking. SetInfo must come first, since it makes
 * the behaviour that ChangeState and the ticks work on; WalkTo then switches to Move and sets the
 * agent's destination, and HasArrived polls the distance left.
 */
#include "Scripts/Jobs/Driver/BotCustomer.h"

#include <string>
#include "Scripts/GameManger/GameManager.h"

#include "engine/log/Log.h"

void BotCustomer::SetInfo() {
  // A reused customer still has its last ride's behaviour, which is disposed before being
  // replaced.
  if (behaviour_) behaviour_->Dispose();
  behaviour_ = std::make_shared<CustomerBehavior>(*this);
  behaviour_->StartCalculating();
  aiState_ = AiState::Idle;
  engine::NavMeshAgent* agent = navAgent.Get();
  if (agent) agent->SetSpeed(kWalkSpeed);
  const GameManager* game = GameManager::Instance();
  if (engine::Text* label = botName.Get(); label && game) label->text = game->GetRandomBotName();
  if (AllyOutFIt* clothes = outfit.Get()) clothes->SetInfo();
  // Only reported: setup goes on, and WalkTo returns false while the customer is off the mesh.
  if (!agent || !agent->isOnNavMesh()) engine::Log::Error("BotCustomer is not on NavMesh!");
  WarnMissingParts();
}

// Said once per customer: the pool hands the same one out ride after ride.
void BotCustomer::WarnMissingParts() {
  if (warnedMissingParts_) return;
  std::string missing;
  const auto note = [&missing](bool absent, const char* part) {
    if (absent) missing += (missing.empty() ? "" : ", ") + std::string(part);
  };
  note(!Animator, "animator");
  note(!outfit, "outfit");
  note(!botName, "name label");
  if (missing.empty()) return;
  warnedMissingParts_ = true;
  engine::Log::WarningF("BotCustomer {0}: no {1}; it rides without them", gameObject()->Name(), missing);
}

void BotCustomer::ChangeState(AiState state) {
  if (behaviour_) behaviour_->ChangeState(state);
}

bool BotCustomer::WalkTo(engine::Vector3 destination) {
  engine::NavMeshAgent* agent = navAgent.Get();
  // Checked before the state changes, so a customer unable to walk is not left in Move.
  if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return false;
  ChangeState(AiState::Move);
  return agent->SetDestination(destination);
}

bool BotCustomer::HasArrived(float within) const {
  const engine::NavMeshAgent* agent = navAgent.Get();
  return agent && agent->isActiveAndEnabled() && agent->remainingDistance() < within;
}

void BotCustomer::OnTickableUpdated(float dt) {
  if (!behaviour_) return;
  behaviour_->Update(dt);
  // Copied after the update, so GetState reports the state as of the last tick.
  aiState_ = behaviour_->GetCurrentState();
}

void BotCustomer::OnDestroy() {
  if (behaviour_) behaviour_->Dispose();
}
