#pragma once

#include "core/Runtime/FSM/FSMAction.h"
#include "engine/math/Vector3.h"

class Thief;

// A thief fighting the player: it fires for a while, then moves to a spot near the
// player and fires again, for as long as the player stays in its defence zone.
class ThiefAttackAction : public ZorvGame::Core::Runtime::FSM::FSMAction {
 public:
  ThiefAttackAction(ZorvGame::Core::Runtime::FSM::FSMState* owner, Thief& controller)
      : FSMAction(owner), controller_(controller) {}

  // Metres: the thief counts as in place this close to its spot, and picks spots this far round the player.
  float optimalAttackDistance = 10.0f;
  float repositionDistance = 8.0f;
  // Seconds of firing, and the longest move between two.
  float attackDuration = 2.0f;
  float repositionCooldown = 3.0f;
  float chaseSpeed = 1.5f;

  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;
  bool IsAttacking() const { return isAttacking_; }

 private:
  void StartRepositioning(const engine::Vector3& player);

  Thief& controller_;
  float attackTimer_ = 0.0f;
  float repositionTimer_ = 0.0f;
  bool isAttacking_ = false;
};
