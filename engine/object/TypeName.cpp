/*
 * Turns the mangled names of type_info into readable ones with the C++ ABI demangler, keeping the
 * raw name if that fails.
 */
#include "engine/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName::Of(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc, so the buffer goes back through free, which accepts null.
  std::free(demangled);
  return name;
}

std::string TypeName::Short(const std::type_info& type) {
  const std::string name = Of(type);
  const std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace engine
