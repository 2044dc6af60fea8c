#pragma once

#include "Scripts/Pet/PetAction.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

// A pet wandering round the standing avatar: to a random wander point, a short
// wait once there, then the next.
class PetIdleAction : public PetAction {
 public:
  // Metres per second.
  static constexpr float kSpeed = 1.3f;
  // Metres from a wander point within which the navigation mesh is looked for.
  static constexpr float kSampleDistance = 1.0f;

  PetIdleAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Pet& controller)
      : PetAction(owner, controller, kSpeed) {}

  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  // A random wander point becomes the destination, where the mesh is near it.
  void ChooseDestination();

  float timeUntilNewRandomTarget = 0.0f;  // seconds
  engine::Handle<engine::Transform> currentTarget;
};
