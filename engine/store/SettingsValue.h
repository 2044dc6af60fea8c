#pragma once

#include <string>
#include <variant>

namespace engine {

// One stored value: the store keeps exactly these three kinds.
using SettingsValue = std::variant<int, float, std::string>;

// "int", "float" or "string", as the store's files and traces name them.
inline const char* SettingsKindName(const SettingsValue& value) {
  static const char* const names[] = {"int", "float", "string"};
  return names[value.index()];
}

}  // namespace engine
