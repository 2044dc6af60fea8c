#pragma once

// Townsfolk: the behaviour base every non-player character runs on (AIBehaviour,
// with its state ids AiState and transition ids FSMTranstion), the health shared
// by allies and thieves (AllyHealth), and the ally itself. Each behaviour owns one
// framework state machine, stepped from its character's tick; characters build a
// fresh behaviour at every set-up. Nothing here saves progress or touches the HUD.

#include <memory>

#include "Scripts/AIBot/AiState.h"
#include "core/Runtime/FSM/FSM.h"

// The base of every townsperson's behaviour: one state machine of AiState ids,
// stepped only while the behaviour is calculating.
class AIBehaviour {
 public:
  virtual ~AIBehaviour() = default;
  AIBehaviour(const AIBehaviour&) = delete;
  AIBehaviour& operator=(const AIBehaviour&) = delete;

  // Drops the machine; the behaviour steps and switches nothing after.
  virtual void Dispose() { fsm.reset(); }
  virtual void ChangeState(AiState state) = 0;
  virtual void Update(float dt);
  virtual void StartCalculating() { isCalculating = true; }
  virtual void Stop() { isCalculating = false; }
  void Pause(bool isPause) { isCalculating = !isPause; }

  // Idle while the machine has no state yet.
  AiState GetCurrentState() const;
  // The state last asked for, held or not.
  AiState CurrentState() const { return currentState_; }

 protected:
  AIBehaviour() = default;

  // The switch every ChangeState makes: the state the machine is in already
  // is ignored; one the machine does not hold is an error and no switch.
  void SwitchState(AiState state);

  // Made by the subclass, which adds one state per AiState it uses.
  std::shared_ptr<ZorvGame::Core::Runtime::FSM::FSM> fsm;

 private:
  bool isCalculating = false;
  AiState currentState_ = AiState::Idle;
};
