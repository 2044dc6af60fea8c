#pragma once

#include <optional>
#include <string>

namespace ZorvGame::RemoteConfig {

// What the remote-configuration manager needs of a backend. Each getter gives
// the fetched value of a key, or none when the backend has no usable one.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  // Starts the fetch; the backend tells the manager when it ends.
  virtual void Init() = 0;
  virtual std::optional<int> GetIntValue(const std::string& key) = 0;
  virtual std::optional<std::string> GetStringValue(const std::string& key) = 0;
  virtual std::optional<bool> GetBoolValue(const std::string& key) = 0;
};

}  // namespace ZorvGame::RemoteConfig
