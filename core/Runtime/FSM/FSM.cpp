/*
 * Runs a state machine whose states are owned by stateMap and keyed by id. Start and SendEvent
 * both end in ChangeToState, which runs the old state's exit actions, moves the pointers, then
 * runs the new state's enter actions. Every callback to an action goes through Notify, which copes
 * with actions that change the state or release the machine while it is looping.
 */
#include "core/Runtime/FSM/FSM.h"

#include "core/Runtime/FSM/FSMAction.h"
#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::FSM {

FSM::FSM(std::string name) : name(std::move(name)) {}

FSM::~FSM() = default;

FSMState* FSM::AddState(int id) {
  if (stateMap.count(id) != 0) {
    engine::Log::Warning("The FSM already contains: " + std::to_string(id));
    return nullptr;
  }
  return stateMap.emplace(id, std::make_unique<FSMState>(id, *this)).first->second.get();
}

bool FSM::Contains(const FSMState* state) const {
  // The id only finds the candidate; the pointer comparison then rejects a state of another
  // machine that has the same id.
  if (!state) return false;
  const auto found = stateMap.find(state->GetId());
  return found != stateMap.end() && found->second.get() == state;
}

FSMState* FSM::GetState(int id) const {
  const auto found = stateMap.find(id);
  return found == stateMap.end() ? nullptr : found->second.get();
}

void FSM::Start(int stateId) {
  FSMState* state = GetState(stateId);
  if (!state) {
    engine::Log::Warning("The FSM doesn't contain: " + std::to_string(stateId));
    return;
  }
  // On a machine already running this exits the current state first, even when it is the one being
  // started.
  ChangeToState(state);
}

void FSM::ChangeToState(FSMState* state) {
  if (!state) {
    engine::Log::Warning("The FSM " + name + " cannot change to a missing state");
    return;
  }
  // Exit actions still see the old state as current, while enter actions see the new one, with the
  // old in previousState.
  if (currentState) Notify(currentState, StateActionType::OnExit, 0.0f);
  previousState = currentState;
  currentState = state;
  Notify(currentState, StateActionType::OnEnter, 0.0f);
}

void FSM::Update(float dt) {
  if (currentState) Notify(currentState, StateActionType::OnUpdate, dt);
}

void FSM::FixUpdate(float dt) {
  if (currentState) Notify(currentState, StateActionType::OnFixUpdate, dt);
}

void FSM::Destroy() {
  // This only tells the actions: the current state stays set and the states stay in the map.
  if (currentState) Notify(currentState, StateActionType::OnDestroy, 0.0f);
}

bool FSM::HasCurrentStateFor(int eventId) const {
  if (currentState) return true;
  engine::Log::Warning("The FSM " + name + " has no current state for event " + std::to_string(eventId));
  return false;
}

void FSM::SendEvent(int eventId) {
  if (!HasCurrentStateFor(eventId)) return;
  FSMState* target = currentState->GetTransition(eventId);
  if (!target) {
    engine::Log::Warning("The current state has no transition for event " + std::to_string(eventId));
    return;
  }
  ChangeToState(target);
}

FSMState* FSM::ResolveTransition(int eventId) {
  // Looks up the target without moving to it; null means either no current state, which is logged,
  // or no transition, which is not.
  return HasCurrentStateFor(eventId) ? currentState->GetTransition(eventId) : nullptr;
}

// EnterState and ExitState run the actions alone and leave currentState and previousState as they
// are.
void FSM::EnterState(FSMState* state) { Notify(state, StateActionType::OnEnter, 0.0f); }

void FSM::ExitState(FSMState* state) { Notify(state, StateActionType::OnExit, 0.0f); }

void FSM::Notify(FSMState* state, StateActionType type, float dt) {
  if (!state || state->GetActions().empty()) return;
  // An action may drop the last outside reference to the machine; this one keeps it alive until
  // the loop is over. It is null when no shared_ptr owns the machine, and then protects nothing.
  const std::shared_ptr<FSM> keepAlive = weak_from_this().lock();
  const FSMState* remembered = currentState;
  const auto& actions = state->GetActions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    // Once an action has moved the machine to another state, the remaining actions are skipped: if
    // the second of three does so, the third is not called. A transition back to the same state
    // leaves the pointer equal, so the loop carries on.
    if (currentState != remembered) return;
    FSMAction& action = *actions[i];
    switch (type) {
      case StateActionType::OnEnter: action.OnEnter(); break;
      case StateActionType::OnExit: action.OnExit(); break;
      case StateActionType::OnUpdate: action.OnUpdate(dt); break;
      case StateActionType::OnFixUpdate: action.OnFixUpdate(dt); break;
      case StateActionType::OnDestroy: action.OnDestroy(); break;
    }
  }
}

}  // namespace ZorvGame::Core::Runtime::FSM
