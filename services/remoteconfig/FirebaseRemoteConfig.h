#pragma once

#include "engine/object/Handle.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace ZorvGame::RemoteConfig {

class RemoteConfigManager;

// The backend over the engine's remote-configuration service: Init asks for a
// fetch, whose answer reaches the manager (while it lives) as
// OnRemoteConfigFetched. A served text that does not read as the kind asked
// for is a warning and no value.
class FirebaseRemoteConfig final : public IRemoteConfig {
 public:
  explicit FirebaseRemoteConfig(RemoteConfigManager& manager);

  bool isFirebaseInitialized = false;  // the fetch was asked for

  void Init() override;
  std::optional<int> GetIntValue(const std::string& key) override;
  std::optional<std::string> GetStringValue(const std::string& key) override;
  std::optional<bool> GetBoolValue(const std::string& key) override;

 private:
  engine::Handle<RemoteConfigManager> remoteConfigManager;
};

}  // namespace ZorvGame::RemoteConfig
