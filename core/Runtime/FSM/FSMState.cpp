#include "core/Runtime/FSM/FSMState.h"

#include "core/Runtime/FSM/FSM.h"
#include "core/Runtime/FSM/FSMAction.h"
#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::FSM {

FSMState::FSMState(int id, FSM& owner) : id(id), owner(owner) {}

FSMState::~FSMState() = default;

void FSMState::AddTransition(int eventId, FSMState* target) {
  if (!transitionMap.try_emplace(eventId, target).second)
    engine::Log::ErrorF("state {0} already contains transition for {1}", id, eventId);
}

FSMState* FSMState::GetTransition(int eventId) const {
  const auto found = transitionMap.find(eventId);
  return found == transitionMap.end() ? nullptr : found->second;
}

// No "This state already contains " warning is needed: the state takes sole
// ownership of a freshly made action, so the same action cannot arrive twice.
void FSMState::AddAction(std::unique_ptr<FSMAction> action) {
  if (action) actions.push_back(std::move(action));
}

void FSMState::SendEvent(int eventId) { owner.SendEvent(eventId); }

}  // namespace ZorvGame::Core::Runtime::FSM
