#pragma once

#include "Scripts/AIBot/AllyAction.h"
#include "Scripts/Data/Enums/AnimationType.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

// Walking up to a dancing player and dancing the emote it showed when the walk began,
// for as long as the player stands still.
class AllyMoveToPlayerDanceAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  engine::Routine ApproachAndDance(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive, AnimationType animType);

  engine::Handle<::Player> player_;
};
