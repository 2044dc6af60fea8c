#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SqliteSettingsStore.h"

// An SQLite settings store on disk, in a scratch folder of this process that
// goes with it.
class ScratchSettingsStore {
 public:
  explicit ScratchSettingsStore(const std::string& name);
  ~ScratchSettingsStore();
  ScratchSettingsStore(const ScratchSettingsStore&) = delete;
  ScratchSettingsStore& operator=(const ScratchSettingsStore&) = delete;

  engine::SqliteSettingsStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::SqliteSettingsStore> store_;
};
