#pragma once

#include <memory>

#include "Scripts/AIBot/AiState.h"
#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/Jobs/Dancer/BotDancerBehavior.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

// A spectator of the dance job: taken from the pool at a stage's point, it
// stands there cheering or dancing and keeps turning to face the stage.
class BotDancer : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(BotDancer, "BotDancer")

 public:
  static constexpr float kAgentSpeed = 1.5f;  // metres per second
  static constexpr float kTurnRate = 5.0f;    // the share of the turn made per second

  engine::Handle<PlayerAnimator> Animator;
  engine::Handle<engine::NavMeshAgent> navAgent;
  std::shared_ptr<BotDancerBehavior> behaviour;  // made anew at every set-up
  ::AiState AiState = ::AiState::Idle;
  engine::Handle<AllyOutFIt> outfit;
  engine::Handle<engine::Text> botName;  // the label over its head
  engine::Handle<engine::Transform> stageTarget;

  // Sets up a spectator taken from the pool, facing the stage at once.
  void SetInfo(engine::Transform* stage);
  void OnTickableUpdated(float dt) override;
  void OnDestroy() override;

 private:
  // Turns toward the stage by the share given, 1 a whole turn.
  void FaceStage(float share);
};

// The animator's and the outfit's handles are copied with them, so the classes
// they point to must be complete wherever this header is.
#include "Scripts/Data/ObjectPool.h"  // IWYU pragma: keep
#include "Scripts/Player/Player.h"    // IWYU pragma: keep
