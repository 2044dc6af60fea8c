#include "engine/store/MemorySettingsStore.h"

namespace engine {

int MemorySettingsStore::GetInt(const std::string& key, int defaultValue) const { return Read(key, defaultValue); }

float MemorySettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return Read(key, defaultValue);
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(key, defaultValue);
}

}  // namespace engine
