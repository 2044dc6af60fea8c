#pragma once

#include <memory>
#include <vector>

#include "Scripts/AIBot/AiState.h"
#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/Data/ObjectPool.h"  // before the outfit, whose handle to the pool needs it whole
#include "Scripts/Jobs/Driver/CustomerBehavior.h"
#include "Scripts/Player/Player.h"  // whole, for the animator wrapper's handle to it
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"

// A customer of the taxi job: a townsperson who waits at the pickup, walks to
// the player's car, rides hidden inside it and walks from it to the destination.
class BotCustomer : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(BotCustomer, "BotCustomer")

 public:
  static constexpr float kWalkSpeed = 1.5f;  // metres per second

  engine::Handle<::PlayerAnimator> Animator;
  engine::Handle<engine::NavMeshAgent> navAgent;
  engine::Handle<AllyOutFIt> outfit;
  engine::Handle<engine::Text> botName;
  std::vector<engine::Handle<engine::GameObject>> fxHappy;  // one is shown on arrival

  // Sets up a customer taken from the pool: a fresh behaviour, its speed, name and clothes.
  void SetInfo();
  void ChangeState(AiState state);
  AiState GetState() const { return aiState_; }
  // Walks to destination; false when the customer is off the navigation mesh.
  bool WalkTo(engine::Vector3 destination);
  bool HasArrived(float within) const;

 protected:
  void OnTickableUpdated(float dt) override;
  void OnDestroy() override;

 private:
  void WarnMissingParts();

  std::shared_ptr<CustomerBehavior> behaviour_;  // made by SetInfo; a template has none
  AiState aiState_ = AiState::Idle;
  bool warnedMissingParts_ = false;
};
