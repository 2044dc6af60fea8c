#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Runtime/Reflection/ReflectedAssembly.h"

namespace ZorvGame::Core::Runtime::Reflection {

// The modules of the running program, in the order they were registered, and
// the program's lookup of a type by "TypeName,AssemblyName".
class AssemblyRegistry {
 public:
  struct TypeLookup {
    std::shared_ptr<const ReflectedType> type;  // null when not found
    std::string error;                          // set when the name cannot be read
  };

  static void Register(std::shared_ptr<const ReflectedAssembly> assembly);
  static const std::vector<std::shared_ptr<const ReflectedAssembly>>& Loaded();
  static void Clear();

  // The assembly part may be a full name or a short name.
  static TypeLookup GetType(const std::string& qualifiedName);
};

}  // namespace ZorvGame::Core::Runtime::Reflection
