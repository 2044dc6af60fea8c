#pragma once

#include <memory>

#include "Scripts/AIBot/AiState.h"
#include "Scripts/AIBot/AllyBehaviour.h"
#include "core/Runtime/FSM/FSMAction.h"
#include "engine/math/Vector3.h"

class Ally;
class Player;

namespace engine {
class Transform;
}

// The base of an ally's state actions: the ally and its behaviour, and the few steps
// every state shares. Routines and delayed calls an action starts run on the ally and
// may outlive the action's machine (a set-up rebuilds it): they check MachineAlive first.
class AllyAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  AllyAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Ally& controller, AllyBehaviour& behaviour)
      : FSMAction(owner), controller(controller), behaviour(behaviour) {}

 protected:
  // Stops the agent and drops its path, when it is usable.
  void HaltAgent();
  // Sets the agent going again, when it is usable.
  void ResumeAgent();
  void AnimateMoving(bool moving);
  // Raises or lowers the ally's gun.
  void ArmGun(bool armed);
  // Turns the ally to look at position across the ground; nothing when it stands there.
  void FaceToward(engine::Vector3 position);
  // Where a fight, a flight or a search ends: Find for an armed ally, else what it was doing.
  AiState ReturnState() const;
  // The ally's target when it is still worth fighting, else null.
  engine::Transform* GetValidTarget() const;
  // The player neither moves, jumps nor shoots.
  static bool IsStill(const Player& player);
  // Read by routines and delayed calls: false once the machine holding this action is gone.
  std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> MachineAlive() const;

  Ally& controller;
  AllyBehaviour& behaviour;
};
