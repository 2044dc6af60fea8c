/*
 * Backs the Create template with its attach check and its warning, whose text carries the dotted
 * type name.
 */
#include "core/Runtime/FSM/FSMAction.h"

#include "core/Runtime/FSM/FSM.h"
#include "engine/log/Log.h"
#include "engine/object/TypeName.h"

namespace ZorvGame::Core::Runtime::FSM {

std::string FSMAction::FullNameOf(const std::type_info& type) {
  std::string name = engine::TypeName::Of(type);
  // Each "::" shrinks to one character, so searching from at + 1 skips nothing: "A::B::C" becomes
  // "A.B::C", then "A.B.C".
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

bool FSMAction::IsAttachable(const FSMState* state) { return state && state->GetOwner().Contains(state); }

void FSMAction::WarnNotAttached(const std::type_info& type) {
  engine::Log::Warning("The action " + FullNameOf(type) + " was built on a state that was not added; it is not attached");
}

}  // namespace ZorvGame::Core::Runtime::FSM
