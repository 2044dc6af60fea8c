#pragma once

#include <memory>
#include <string>

#include "core/Runtime/Singletons/ManagerStartOrder.h"
#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/routines/Routine.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigData.h"
#include "services/remoteconfig/RemoteFetchStatus.h"

namespace ZorvGame::RemoteConfig {

// The remote settings: once analytics is ready it builds the authored
// defaults, then either fetches the values through its backend or is ready at
// once. Kept for the whole run.
class RemoteConfigManager : public Core::Runtime::Singleton::Singleton<RemoteConfigManager> {
  ENGINE_BEHAVIOUR_ORDER(RemoteConfigManager, "ZorvGame.RemoteConfig.RemoteConfigManager",
                         Core::Runtime::Singleton::ManagerStartOrder::RemoteConfig)

 public:
  static constexpr Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"RemoteConfigManager", true};

  // Set once the settings can be read: defaults built, or a fetch answered.
  bool isFetchSuccess = false;
  // The authored settings, set by the scene; none reads as an empty list.
  RemoteConfigData* remoteConfigData = nullptr;

  RemoteFetchStatus FetchStatus() const { return fetchStatus_; }

  void Init() override;

  // The value of a key; a key that has none, or holds another kind, is logged and answers 0, false or "".
  int GetInt(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  std::string GetString(const std::string& key) const;

  // The backend's answer: on success every setting takes the fetched value it has.
  void OnRemoteConfigFetched(bool isSuccess);

 private:
  engine::Routine SetUp();
  void ApplyFetched(RemoteConfigEntry& entry);
  template <typename T>
  T Get(const std::string& key, const char* kind) const;
  template <typename T>
  std::optional<T> GetAndTrack(const std::string& key, std::optional<T> fetched) const;

  RemoteFetchStatus fetchStatus_ = RemoteFetchStatus::NotFetch;
  std::shared_ptr<IRemoteConfig> remoteConfigModule_;  // made by the set-up, so a template copy has none
};

}  // namespace ZorvGame::RemoteConfig
