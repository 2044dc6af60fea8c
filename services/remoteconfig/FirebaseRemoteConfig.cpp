/*
 * Reads fetched settings from the engine's remote-configuration service and turns their text into
 * typed values. Init starts the fetch and passes its outcome to the manager; the getters then look
 * up one key at a time. Numbers and booleans share one parsing path, while strings are handed over
 * as served.
 */
#include "services/remoteconfig/FirebaseRemoteConfig.h"

#include "engine/log/Log.h"
#include "engine/services/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace ZorvGame::RemoteConfig {

namespace {
template <typename T>
std::optional<T> Served(const std::string& key, std::optional<T> (*parse)(const std::string&), const char* kind) {
  // A key that was not served gives no value silently; only text that fails to parse is logged.
  const std::string* text = engine::RemoteConfig::Current().Value(key);
  if (!text) return std::nullopt;
  std::optional<T> value = parse(*text);
  if (!value)
    engine::Log::WarningF("FirebaseRemoteConfig: {0} was served \"{1}\", no {2}; it keeps its value", key, *text, kind);
  return value;
}
}  // namespace

FirebaseRemoteConfig::FirebaseRemoteConfig(RemoteConfigManager& manager) : remoteConfigManager(&manager) {}

void FirebaseRemoteConfig::Init() {
  isFirebaseInitialized = true;
  // The callback holds a handle, not this backend, so an answer that comes after the manager is
  // gone is dropped.
  engine::RemoteConfig::Current().Fetch([manager = remoteConfigManager](bool success) {
    if (RemoteConfigManager* target = manager.Get()) target->OnRemoteConfigFetched(success);
  });
}

std::optional<int> FirebaseRemoteConfig::GetIntValue(const std::string& key) {
  return Served<int>(key, &RemoteConfigEntry::ParseInt, "INT");
}

std::optional<bool> FirebaseRemoteConfig::GetBoolValue(const std::string& key) {
  return Served<bool>(key, &RemoteConfigEntry::ParseBool, "BOOL");
}

std::optional<std::string> FirebaseRemoteConfig::GetStringValue(const std::string& key) {
  const std::string* text = engine::RemoteConfig::Current().Value(key);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace ZorvGame::RemoteConfig
