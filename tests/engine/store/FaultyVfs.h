#pragma once

#include <sqlite3.h>

#include <string>

namespace storetest {

// An SQLite VFS over the default one that counts syncs and sleeps and can make
// file operations fail as a full disk or a missing permission would. Syncs and
// sleeps return at once, so neither costs time. Registered under Name() while
// it lives; a store opens through it with Options::vfs.
class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  static constexpr const char* Name() { return "faulty"; }

  // Writes and growth fail with SQLITE_FULL.
  bool diskFull = false;
  // Opening a file whose name ends so fails with SQLITE_CANTOPEN.
  std::string refuseOpenEnding;
  // With a count, the disk fills once that many writes have been made.
  int fullAfterWrites = -1;
  // Clears every fault.
  void Heal() {
    diskFull = false;
    fullAfterWrites = -1;
    refuseOpenEnding.clear();
  }
  int writes = 0;
  int syncs = 0;
  long long sleptMicroseconds = 0;

 private:
  struct File;
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Sleep(sqlite3_vfs* vfs, int microseconds);
  static FaultyVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FaultyVfs*>(vfs->pAppData); }

  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
};

}  // namespace storetest
