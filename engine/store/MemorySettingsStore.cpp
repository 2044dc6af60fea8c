/*
 * Answers the typed reads by handing the one shared map, the key and the caller's default to
 * ReadSettingsValue, so the lookup rules live there.
 */
#include "engine/store/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(const std::string& key, int defaultValue) const { return ReadSettingsValue(values_, key, defaultValue); }

float MemorySettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return ReadSettingsValue(values_, key, defaultValue);
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return ReadSettingsValue(values_, key, defaultValue);
}

}  // namespace engine
