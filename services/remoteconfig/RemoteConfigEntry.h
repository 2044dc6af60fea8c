#pragma once

#include <optional>
#include <string>

#include "services/remoteconfig/RemoteConfigType.h"

namespace ZorvGame::RemoteConfig {

// One remote setting: its key, kind, authored default and the text of its
// current value.
class RemoteConfigEntry {
 public:
  std::string key;
  RemoteConfigType type = RemoteConfigType::BOOL;
  std::string defaultValue;
  std::string value;

  void SetValue(bool v) { value = v ? "True" : "False"; }
  void SetValue(int v) { value = std::to_string(v); }
  void SetValue(const std::string& v) { value = v; }

  // INT and BOOL defaults must read as their kind once trimmed; any text is a STRING.
  bool IsValidDefaultValue() const;

  // Trimmed and lower-cased "true" or "false".
  static std::optional<bool> ParseBool(const std::string& text);
  static std::optional<int> ParseInt(const std::string& text);
  static std::string Trim(const std::string& text);
};

}  // namespace ZorvGame::RemoteConfig
