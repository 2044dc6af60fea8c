#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "services/remoteconfig/RemoteConfigEntry.h"

// services/remoteconfig: the remote settings (RemoteConfigManager), the list
// they are authored in (RemoteConfigData, read from content/remote_config.json)
// and the backend that fetches them from the engine's remote-configuration
// stand-in (FirebaseRemoteConfig). The loading screen waits for them; no game
// rule reads a setting yet. Nothing here is stored.
namespace ZorvGame::RemoteConfig {

using RemoteConfigValue = std::variant<bool, int, std::string>;

// The authored settings in order, and their typed values by key once built.
class RemoteConfigData {
 public:
  bool isGetRemoteConfig = false;  // fetch the values through the backend
  std::vector<RemoteConfigEntry> RemoteConfigList;
  std::map<std::string, RemoteConfigValue> RemoteConfigDict;

  // Turns each default into its typed value. A default that does not read as
  // its kind, and a key named again, are left out with a warning (the first of
  // a key is kept).
  void SetDefaultValue();
  // Whether the entry at index is the first with its key, so its value counts.
  bool IsFirstOfKey(std::size_t index) const;

  // The authoring check: true with an empty message, or false naming the first bad element.
  static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message);
};

}  // namespace ZorvGame::RemoteConfig
