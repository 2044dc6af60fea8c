#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class Pet;

// A pet running to its place in the formation behind the walking avatar.
class PetMoveAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  // Metres per second, and metres short of its place where it stops.
  static constexpr float kSpeed = 1.5f;
  static constexpr float kStoppingDistance = 0.1f;

  PetMoveAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Pet& controller)
      : FSMAction(owner), controller(controller) {}

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  Pet& controller;
};
