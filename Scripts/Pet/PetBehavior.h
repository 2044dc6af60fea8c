#pragma once

#include "Scripts/AIBot/AIBehaviour.h"
#include "core/Runtime/FSM/FSMState.h"

class Pet;

// A pet's machine "pet": standing about and wandering (Idle) or running after
// the walking avatar (Move).
class PetBehavior : public AIBehaviour {
 public:
  explicit PetBehavior(Pet& petController);
  ~PetBehavior() override;

  void ChangeState(AiState state) override { SwitchState(state); }
  void Dispose() override;

 private:
  Pet& petController;
  ZorvGame::Core::Runtime::FSM::FSMState* idleState = nullptr;
  ZorvGame::Core::Runtime::FSM::FSMState* moveState = nullptr;
};
