#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/log/Log.h"

namespace engine {

// One stored value: the store keeps exactly these three kinds.
using SettingsValue = std::variant<int, float, std::string>;

// The values of a store by key, as both stores keep them.
using SettingsValues = std::map<std::string, SettingsValue>;

// "int", "float" or "string", as the store's files and traces name them; by value or by kind.
inline constexpr const char* kSettingsKindNames[] = {"int", "float", "string"};
inline const char* SettingsKindName(const SettingsValue& value) { return kSettingsKindNames[value.index()]; }
template <typename T>
constexpr const char* SettingsKindName() {
  return kSettingsKindNames[std::is_same_v<T, int> ? 0 : std::is_same_v<T, float> ? 1 : 2];
}

// A value of another kind as an int or a float when it holds a number exact in
// that kind (12345.0 or "12345" as an int, 3 or "0.5" as a float); no number is
// ever read as text.
std::optional<int> ExactInt(const SettingsValue& value);
std::optional<float> ExactFloat(const SettingsValue& value);

// The value under key as kind T. A row of another kind (a file another version or
// program wrote) is read as its exact number, else as the default, with a warning
// naming the key and its kind.
template <typename T>
T ReadSettingsValue(const SettingsValues& values, const std::string& key, const T& defaultValue) {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  std::optional<T> exact;
  if constexpr (std::is_same_v<T, int>) exact = ExactInt(it->second);
  if constexpr (std::is_same_v<T, float>) exact = ExactFloat(it->second);
  const char* stored = SettingsKindName(it->second);
  const char* wanted = SettingsKindName<T>();
  if (exact) {
    Log::WarningF("SettingsStore: {0} is stored as {1}, read as {2}; its value {3} is kept", key, stored, wanted,
                  *exact);
    return *exact;
  }
  Log::WarningF("SettingsStore: {0} is stored as {1}, read as {2}; the default '{3}' is read instead", key, stored,
                wanted, defaultValue);
  return defaultValue;
}

}  // namespace engine
