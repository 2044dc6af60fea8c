#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Runtime/FSM/FSMState.h"
#include "core/Runtime/FSM/StateActionType.h"

namespace ZorvGame::Core::Runtime::FSM {

// A state machine of integer-keyed states. Owners hold it by shared_ptr: a
// machine replaced from inside one of its own hooks then lives until that
// hook has returned.
class FSM : public std::enable_shared_from_this<FSM> {
 public:
  explicit FSM(std::string name);
  ~FSM();
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  const std::string& Name() const { return name; }

  // Null, with a warning, for an id already present.
  FSMState* AddState(int id);
  bool Contains(const FSMState* state) const;
  // The state stored under id, or null.
  FSMState* GetState(int id) const;
  void Start(int stateId);
  void ChangeToState(FSMState* state);
  void Update(float dt);
  void FixUpdate(float dt);
  void Destroy();
  void SendEvent(int eventId);
  FSMState* ResolveTransition(int eventId);
  // The id of the state, 0 when there is none.
  int GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
  int GetPreviousState() const { return previousState ? previousState->GetId() : 0; }
  void EnterState(FSMState* state);
  void ExitState(FSMState* state);

 private:
  // Tells the state's actions in order, until one of them changes the state.
  void Notify(FSMState* state, StateActionType type, float dt);
  bool HasCurrentStateFor(int eventId) const;

  std::string name;
  FSMState* currentState = nullptr;
  FSMState* previousState = nullptr;
  std::map<int, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace ZorvGame::Core::Runtime::FSM
