#pragma once

#include "Scripts/AIBot/AllyAction.h"
#include "engine/routines/Routine.h"

// Lying dead for 5 to 6 s, then getting up where the ally fell, with full health and
// ammunition, and standing one frame later.
class AllyDeathAction : public AllyAction {
 public:
  using AllyAction::AllyAction;

  // Seconds the ally lies dead.
  static constexpr float kRespawnMin = 5.0f;
  static constexpr float kRespawnMax = 6.0f;

  void OnEnter() override;
  void Revive();

 private:
  engine::Routine DelayedStateChange(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive);

  float respawnDelay_ = 0.0f;
};
