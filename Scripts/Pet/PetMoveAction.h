#pragma once

#include "Scripts/Pet/PetAction.h"

// A pet running to its place in the formation behind the walking avatar.
class PetMoveAction : public PetAction {
 public:
  // Metres per second.
  static constexpr float kSpeed = 1.5f;

  PetMoveAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Pet& controller)
      : PetAction(owner, controller, kSpeed) {}

  void OnEnter() override { StartAgent(); }
  void OnUpdate(float dt) override;
};
