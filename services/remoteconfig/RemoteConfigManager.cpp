/*
 * Prepares the remote settings and answers typed lookups from their dictionary. The set-up waits
 * for analytics, builds the defaults, then either asks a backend for newer values or declares
 * itself finished. A fetch's answer returns through OnRemoteConfigFetched, which overwrites
 * entries one by one. Lookups read only the dictionary, so a default stands until a fetched value
 * replaces it.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/FirebaseRemoteConfig.h"

namespace ZorvGame::RemoteConfig {

namespace {
std::string Text(bool value) { return value ? "True" : "False"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(const std::string& value) { return value; }
}  // namespace

void RemoteConfigManager::Init() { StartRoutine(SetUp()); }

// An analytics manager that is missing, or not ready yet, keeps this waiting.
engine::Routine RemoteConfigManager::SetUp() {
  co_await engine::WaitUntil([] {
    const Tracking::TrackingManager* tracking = Tracking::TrackingManager::Instance();
    return tracking && tracking->firebase_init;
  });
  // Defaults go in before the fetch, so that a failed fetch, or a key it does not serve, still
  // leaves a value to read.
  if (remoteConfigData) remoteConfigData->SetDefaultValue();
  if (remoteConfigData && remoteConfigData->isGetRemoteConfig) {
    // The status and the backend are both set before Init, so an answer arriving during that call
    // finds the backend in place and its FetchFinish is not overwritten by Fetching.
    fetchStatus_ = RemoteFetchStatus::Fetching;
    remoteConfigModule_ = std::make_shared<FirebaseRemoteConfig>(*this);
    remoteConfigModule_->Init();
  } else {
    fetchStatus_ = RemoteFetchStatus::FetchFinish;
    isFetchSuccess = true;
  }
}

template <typename T>
T RemoteConfigManager::Get(const std::string& key, const char* kind) const {
  const RemoteConfigValue* found = nullptr;
  if (remoteConfigData) {
    const auto it = remoteConfigData->RemoteConfigDict.find(key);
    if (it != remoteConfigData->RemoteConfigDict.end()) found = &it->second;
  }
  if (!found) {
    engine::Log::Error("REMOTE CONFIG : cannot find parameter : " + key);
    return T{};
  }
  // The stored kind must match exactly: GetInt on a boolean setting does not convert true to 1,
  // but warns and answers 0.
  if (const T* value = std::get_if<T>(found)) return *value;
  engine::Log::WarningF("RemoteConfigManager: {0} is no {1}; answering the neutral value", key, kind);
  return T{};
}

int RemoteConfigManager::GetInt(const std::string& key) const { return Get<int>(key, "INT"); }
bool RemoteConfigManager::GetBool(const std::string& key) const { return Get<bool>(key, "BOOL"); }
std::string RemoteConfigManager::GetString(const std::string& key) const { return Get<std::string>(key, "STRING"); }

// Logs a value that was really fetched and passes it on unchanged; an empty one goes through
// without a line.
template <typename T>
std::optional<T> RemoteConfigManager::GetAndTrack(const std::string& key, std::optional<T> fetched) const {
  if (fetched) engine::Log::Info("<color=cyan>" + key + " = " + Text(*fetched) + "</color>");
  return fetched;
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
  if (isSuccess && remoteConfigData && remoteConfigModule_) {
    // Repeated keys are skipped as they are for the defaults; otherwise a later element could
    // replace the first one's value, perhaps with another kind.
    for (std::size_t i = 0; i < remoteConfigData->RemoteConfigList.size(); ++i)
      if (remoteConfigData->IsFirstOfKey(i)) ApplyFetched(remoteConfigData->RemoteConfigList[i]);
  }
  // A failed fetch finishes too, so whoever waits on the status is released and reads the
  // defaults.
  fetchStatus_ = RemoteFetchStatus::FetchFinish;
  isFetchSuccess = true;
  engine::Log::Info(std::string("RemoteConfig Fetched ") + Text(isSuccess));
}

// A setting the backend has no usable value for keeps the one it had.
void RemoteConfigManager::ApplyFetched(RemoteConfigEntry& entry) {
  // The lambda is generic because each kind brings its own optional type, which also decides the
  // alternative stored in the dictionary.
  const auto apply = [&](auto fetched) {
    if (!fetched) return;
    entry.SetValue(*fetched);
    // Indexing adds the key if it is absent, so a setting whose default was left out can still
    // gain a fetched value.
    remoteConfigData->RemoteConfigDict[entry.key] = *fetched;
  };
  switch (entry.type) {
    case RemoteConfigType::BOOL: apply(GetAndTrack(entry.key, remoteConfigModule_->GetBoolValue(entry.key))); break;
    case RemoteConfigType::INT: apply(GetAndTrack(entry.key, remoteConfigModule_->GetIntValue(entry.key))); break;
    case RemoteConfigType::STRING: apply(GetAndTrack(entry.key, remoteConfigModule_->GetStringValue(entry.key))); break;
  }
}

}  // namespace ZorvGame::RemoteConfig
