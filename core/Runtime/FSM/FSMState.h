#pragma once

#include <map>
#include <memory>
#include <vector>

namespace ZorvGame::Core::Runtime::FSM {

class FSM;
class FSMAction;

// One state of a machine: its id, its transitions by event id and the actions
// it tells on enter, update, fixed update, exit and teardown.
class FSMState {
 public:
  FSMState(int id, FSM& owner);
  ~FSMState();
  FSMState(const FSMState&) = delete;
  FSMState& operator=(const FSMState&) = delete;

  // A second transition for the same event is an error; the first stays.
  void AddTransition(int eventId, FSMState* target);
  FSMState* GetTransition(int eventId) const;
  void AddAction(std::unique_ptr<FSMAction> action);
  void SendEvent(int eventId);

  int GetId() const { return id; }
  FSM& GetOwner() const { return owner; }
  const std::vector<std::unique_ptr<FSMAction>>& GetActions() const { return actions; }

 private:
  int id;
  FSM& owner;
  std::map<int, FSMState*> transitionMap;
  std::vector<std::unique_ptr<FSMAction>> actions;
};

}  // namespace ZorvGame::Core::Runtime::FSM
