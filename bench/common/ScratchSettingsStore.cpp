/*
 * Opens a settings database in an emptied temporary folder named after the process id, and deletes
 * the folder when done.
 */
#include "bench/common/ScratchSettingsStore.h"

#include <unistd.h>

namespace fs = std::filesystem;

ScratchSettingsStore::ScratchSettingsStore(const std::string& name)
    : dir_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  store_ = std::make_unique<engine::SqliteSettingsStore>((dir_ / "settings.db").string());
}

ScratchSettingsStore::~ScratchSettingsStore() {
  // The store must be gone before the folder holding its file.
  store_.reset();
  fs::remove_all(dir_);
}
