#include "core/Runtime/FSM/FSMAction.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/Runtime/FSM/FSM.h"
#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::FSM {

std::string FSMAction::FullNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

bool FSMAction::IsAttachable(const FSMState* state) { return state && state->GetOwner().Contains(state); }

void FSMAction::WarnNotAttached(const std::type_info& type) {
  engine::Log::Warning("The action " + FullNameOf(type) + " was built on a state that was not added; it is not attached");
}

}  // namespace ZorvGame::Core::Runtime::FSM
