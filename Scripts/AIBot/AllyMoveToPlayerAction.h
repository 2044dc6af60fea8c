#pragma once

#include "Scripts/AIBot/AllyAction.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

// Walking up to a player who stands still, to a point beside it, and saying a chat line
// there; back to standing after the chat or as soon as the player moves.
class AllyMoveToPlayerAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Metres: how far from the player the ally stops, and how close to that point counts as there.
  float desiredDistance = 0.5f;
  float stoppingDistance = 0.1f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  void CalculateTargetDestination();
  engine::Routine ApproachAndChat(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive);

  engine::Handle<::Player> player_;
  bool hasReachedDestination_ = false;
  engine::Vector3 targetDestination_;
};
