/*
 * Turns the authored list of settings into a dictionary of typed values and checks such a list for
 * mistakes. Building is lenient: a bad default or a repeated key costs only that element and a
 * warning. The authoring check is strict and stops at the first bad element.
 */
#include "services/remoteconfig/RemoteConfigData.h"

#include <set>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace ZorvGame::RemoteConfig {

namespace {
// Parses the default by the entry's kind and also writes it back as the entry's current text, so "
// TRUE " becomes the boolean true and the text "True". On failure the entry's text is left
// untouched.
std::optional<RemoteConfigValue> DefaultOf(RemoteConfigEntry& entry) {
  switch (entry.type) {
    case RemoteConfigType::BOOL:
      if (const std::optional<bool> parsed = RemoteConfigEntry::ParseBool(entry.defaultValue)) {
        entry.SetValue(*parsed);
        return *parsed;
      }
      return std::nullopt;
    case RemoteConfigType::INT:
      if (const std::optional<int> parsed = RemoteConfigEntry::ParseInt(entry.defaultValue)) {
        entry.SetValue(*parsed);
        return *parsed;
      }
      return std::nullopt;
    case RemoteConfigType::STRING: entry.SetValue(RemoteConfigEntry::Trim(entry.defaultValue)); return entry.value;
  }
  // Reached only when the type holds a number outside the enum; the entry is then treated as a bad
  // default.
  return std::nullopt;
}

bool IsBlank(const std::string& text) { return RemoteConfigEntry::Trim(text).empty(); }
}  // namespace

void RemoteConfigData::SetDefaultValue() {
  // Starting from an empty dictionary lets the list be built again without keeping old values.
  RemoteConfigDict.clear();
  for (std::size_t i = 0; i < RemoteConfigList.size(); ++i) {
    RemoteConfigEntry& entry = RemoteConfigList[i];
    if (!IsFirstOfKey(i)) {
      engine::Log::WarningF("RemoteConfigData: key {0} is named again at element {1}; the first is kept", entry.key, i);
      continue;
    }
    if (std::optional<RemoteConfigValue> typed = DefaultOf(entry)) {
      RemoteConfigDict.emplace(entry.key, std::move(*typed));
    } else {
      engine::Log::WarningF("RemoteConfigData: the default \"{0}\" of {1} is no {2}; the setting is left out",
                            entry.defaultValue, entry.key, EnumName(entry.type));
    }
  }
}

// Compares with the earlier elements only, so of two equal keys at 1 and 4, element 1 counts and 4
// does not. An index past the end answers false.
bool RemoteConfigData::IsFirstOfKey(std::size_t index) const {
  for (std::size_t i = 0; i < index && i < RemoteConfigList.size(); ++i)
    if (RemoteConfigList[i].key == RemoteConfigList[index].key) return false;
  return index < RemoteConfigList.size();
}

bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message) {
  message.clear();
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RemoteConfigEntry& entry = list[i];
    if (IsBlank(entry.key) || IsBlank(entry.defaultValue)) {
      message = fmt::format("element {0} : name or default value MUST NOT EMPTY", i);
    } else if (!entry.IsValidDefaultValue()) {
      message = fmt::format("element {0} : default value IS INVALID", i);
    } else if (!seen.insert(entry.key).second) {
      // The insert runs only after the other checks pass, and its second result is false when the
      // key was already seen.
      message = fmt::format("element {0} : Key is already existed", i);
    }
    if (!message.empty()) return false;
  }
  return true;
}

}  // namespace ZorvGame::RemoteConfig
