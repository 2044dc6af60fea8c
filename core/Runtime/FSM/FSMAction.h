#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/Runtime/FSM/FSMState.h"

namespace ZorvGame::Core::Runtime::FSM {

// Base of a state's actions. Actions are made with Create, which attaches each
// one to its state, so a state runs its actions in the order they were made.
class FSMAction {
 public:
  virtual ~FSMAction() = default;
  FSMAction(const FSMAction&) = delete;
  FSMAction& operator=(const FSMAction&) = delete;

  // Makes an A(owner, args...) and attaches it to owner. An owner that is
  // missing or not a state of its machine gets nothing: a warning and null.
  template <std::derived_from<FSMAction> A, typename... Args>
  static A* Create(FSMState* owner, Args&&... args) {
    if (!IsAttachable(owner)) {
      WarnNotAttached(typeid(A));
      return nullptr;
    }
    auto action = std::unique_ptr<A>(new A(owner, std::forward<Args>(args)...));
    A* made = action.get();
    owner->AddAction(std::move(action));
    return made;
  }

  FSMState* GetOwner() const { return owner; }

  virtual void OnEnter() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixUpdate(float /*dt*/) {}
  virtual void OnExit() {}
  virtual void OnDestroy() {}

  // The class name with its namespace, dotted ("Ns.AllyIdleAction").
  static std::string FullNameOf(const std::type_info& type);

 protected:
  explicit FSMAction(FSMState* owner) : owner(owner) {}

 private:
  static bool IsAttachable(const FSMState* state);
  static void WarnNotAttached(const std::type_info& type);

  FSMState* owner;
};

}  // namespace ZorvGame::Core::Runtime::FSM
