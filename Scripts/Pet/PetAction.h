#pragma once

#include "core/Runtime/FSM/FSMAction.h"

class Pet;

namespace engine {
class NavMeshAgent;
}

// The frame both of a pet's states share: on entry the agent goes at the state's
// own speed, on exit it stops where it is and the trail goes out.
class PetAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  // Metres short of its goal where a pet stops, in either state.
  static constexpr float kStoppingDistance = 0.1f;

  void OnExit() override;

 protected:
  // speed: metres per second while in this state.
  PetAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Pet& controller, float speed)
      : FSMAction(owner), controller(controller), speed_(speed) {}

  // Sets the agent going at this state's speed; null, and nothing set, when it is not usable.
  engine::NavMeshAgent* StartAgent();

  Pet& controller;

 private:
  float speed_;
};
