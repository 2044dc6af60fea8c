#pragma once

#include "engine/store/MemorySettingsStore.h"

// The settings store the game reads, in memory: there before the engine and
// gone after it.
struct ScratchMemoryStore {
  engine::MemorySettingsStore store;
  ScratchMemoryStore() { engine::SettingsStore::SetCurrent(&store); }
  ~ScratchMemoryStore() { engine::SettingsStore::SetCurrent(nullptr); }
  ScratchMemoryStore(const ScratchMemoryStore&) = delete;
  ScratchMemoryStore& operator=(const ScratchMemoryStore&) = delete;
};
