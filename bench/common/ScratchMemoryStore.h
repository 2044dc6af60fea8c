#pragma once

#include "engine/store/MemorySettingsStore.h"

// The settings store the game reads, in memory: there before the engine and
// gone after it. Its player has chosen an avatar, so the town is played, not
// the choice that covers it at a first start.
struct ScratchMemoryStore {
  engine::MemorySettingsStore store;
  ScratchMemoryStore() {
    store.SetInt("HasSelectedAvatar", 1);
    engine::SettingsStore::SetCurrent(&store);
  }
  ~ScratchMemoryStore() { engine::SettingsStore::SetCurrent(nullptr); }
  ScratchMemoryStore(const ScratchMemoryStore&) = delete;
  ScratchMemoryStore& operator=(const ScratchMemoryStore&) = delete;
};
