#include "engine/store/SettingsStore.h"

#include "engine/store/MemorySettingsStore.h"

namespace engine {

namespace {
SettingsStore*& CurrentStore() {
  static SettingsStore* store = nullptr;
  return store;
}
}  // namespace

// Without a store set up, progress lives in memory only.
SettingsStore& SettingsStore::Current() {
  static MemorySettingsStore fallback;
  return CurrentStore() ? *CurrentStore() : fallback;
}

void SettingsStore::SetCurrent(SettingsStore* store) { CurrentStore() = store; }

}  // namespace engine
