/*
 * Drives a pooled spectator: SetInfo replaces its machine and starts it, then each tick steps the
 * machine, copies its state out and turns the body toward the stage.
 */
#include "Scripts/Jobs/Dancer/BotDancer.h"

#include "Scripts/GameManger/GameManager.h"
#include "engine/math/Quaternion.h"

void BotDancer::SetInfo(engine::Transform* stage) {
  // A reused spectator still holds the machine of its last show, so that one is disposed before
  // being replaced.
  if (behaviour) behaviour->Dispose();
  behaviour = std::make_shared<BotDancerBehavior>(*this);
  if (engine::NavMeshAgent* agent = navAgent.Get()) agent->SetSpeed(kAgentSpeed);
  if (engine::Text* label = botName.Get())
    if (const GameManager* game = GameManager::Instance()) label->text = game->GetRandomBotName();
  if (AllyOutFIt* clothes = outfit.Get()) clothes->SetInfo();
  stageTarget = stage;
  behaviour->StartCalculating();
  if (stage) FaceStage(1.0f);
}

void BotDancer::OnTickableUpdated(float dt) {
  if (!behaviour) return;
  behaviour->Update(dt);
  AiState = behaviour->GetCurrentState();
  // A 0.02 s tick gives a share of 0.1, a tenth of the angle still left, so the turn slows as it
  // closes.
  if (AiState == ::AiState::Idle && stageTarget) FaceStage(dt * kTurnRate);
}

void BotDancer::FaceStage(float share) {
  engine::Transform* stage = stageTarget.Get();
  if (!stage) return;
  engine::Vector3 direction = (stage->position() - transform()->position()).Normalized();
  direction.y = 0.0f;
  // With the height dropped, a stage directly overhead leaves no direction to look along, so the
  // facing stays.
  if (direction.SqrMagnitude() < 1e-10f) return;
  const engine::Quaternion facing = engine::Quaternion::LookRotation(direction);
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), facing, share));
}

void BotDancer::OnDestroy() {
  if (behaviour) behaviour->Dispose();
}
