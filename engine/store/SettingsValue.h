#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored value: the store keeps exactly these three kinds.
using SettingsValue = std::variant<int, float, std::string>;

// The values of a store by key, as both stores keep them.
using SettingsValues = std::map<std::string, SettingsValue>;

// The value under key if it is of kind T, else the default.
template <typename T>
T ReadSettingsValue(const SettingsValues& values, const std::string& key, const T& defaultValue) {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

// "int", "float" or "string", as the store's files and traces name them.
inline const char* SettingsKindName(const SettingsValue& value) {
  static const char* const names[] = {"int", "float", "string"};
  return names[value.index()];
}

}  // namespace engine
