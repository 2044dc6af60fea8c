#pragma once

#include "core/Runtime/FSM/FSMAction.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

class Pet;

// A pet wandering round the standing avatar: to a random wander point, a short
// wait once there, then the next.
class PetIdleAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  // Metres per second, and metres short of the point where it stops.
  static constexpr float kSpeed = 1.3f;
  static constexpr float kStoppingDistance = 0.1f;
  // Metres from a wander point within which the navigation mesh is looked for.
  static constexpr float kSampleDistance = 1.0f;

  PetIdleAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Pet& controller)
      : FSMAction(owner), controller(controller) {}

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

 private:
  // A random wander point becomes the destination, where the mesh is near it.
  void ChooseDestination();

  Pet& controller;
  float timeUntilNewRandomTarget = 0.0f;  // seconds
  engine::Handle<engine::Transform> currentTarget;
};
