/*
 * Stands between SQLite and its default VFS, counting calls and refusing some of them on demand.
 * The constructor copies the default's table and replaces open and sleep, so the other entries
 * stay the default's. Open builds a File whose owner pointer leads later I/O calls back to the
 * shared switches and counters, and whose real pointer leads on to the default's file. Since the
 * switches sit on the VFS and not on a file, a fault set there reaches files that are already
 * open.
 */
#include "tests/engine/store/FaultyVfs.h"

#include <cstring>
#include <string_view>

namespace storetest {

// The faulty file sits in front of the real one, which follows it in memory.
struct FaultyVfs::File {
  // Must stay the first member: SQLite knows the file by a pointer to this base, and Of casts that
  // pointer back to the File.
  sqlite3_file base;
  FaultyVfs* owner;
  sqlite3_file* real;

  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }

  // Closes the real file only. The memory of both belongs to SQLite, so there is nothing to free.
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    FaultyVfs& owner = *Of(f).owner;
    // With a limit of 2, two writes pass and the third finds 2 >= 2, sets diskFull and is refused.
    // The count covers all files since construction and Heal does not reset it, so after 10 writes
    // a limit of 12 allows two more. A negative limit means none.
    if (owner.fullAfterWrites >= 0 && owner.writes >= owner.fullAfterWrites) owner.diskFull = true;
    if (owner.diskFull) return SQLITE_FULL;
    // Refused writes are not counted.
    ++owner.writes;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_int64 now = 0;
    Real(f)->pMethods->xFileSize(Real(f), &now);
    // A full disk can still shrink a file, so only growth is refused.
    if (Of(f).owner->diskFull && size > now) return SQLITE_FULL;
    return Real(f)->pMethods->xTruncate(Real(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) {
    ++Of(f).owner->syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A nonzero extend lets the shared memory grow, which needs space. Mapping what already exists
    // still works.
    if (Of(f).owner->diskFull && extend) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

  // Version 2 includes the shared-memory methods that WAL needs. The last two entries belong to
  // version 3, memory mapping, and stay null.
  static constexpr sqlite3_io_methods kMethods = {2,
                                                  Close,
                                                  Read,
                                                  Write,
                                                  Truncate,
                                                  Sync,
                                                  FileSize,
                                                  Lock,
                                                  Unlock,
                                                  CheckReservedLock,
                                                  FileControl,
                                                  SectorSize,
                                                  DeviceCharacteristics,
                                                  ShmMap,
                                                  ShmLock,
                                                  ShmBarrier,
                                                  ShmUnmap,
                                                  nullptr,
                                                  nullptr};
};

FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
  vfs_ = *real_;
  // SQLite allocates this many bytes per open file, so it must hold the File and the real file
  // behind it.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.zName = Name();
  vfs_.pNext = nullptr;
  // The callbacks are static, and this pointer is how Of finds the object again.
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xSleep = Sleep;
  // The 0 keeps the default VFS the default, so a connection has to ask for this one by name.
  sqlite3_vfs_register(&vfs_, 0);
}

// SQLite's list points at the member vfs_, so it must leave the list before the object goes.
// Connections must be closed by then, as their files point here too.
FaultyVfs::~FaultyVfs() { sqlite3_vfs_unregister(&vfs_); }

int FaultyVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  FaultyVfs& self = Of(vfs);
  File& faulty = File::Of(file);
  // SQLite closes a file with methods even when its open failed, so a refused file must have none.
  faulty.base.pMethods = nullptr;
  // SQLite passes a null name for temporary files, and a string_view cannot be made from null.
  const std::string_view path = name ? name : "";
  const std::string_view ending = self.refuseOpenEnding;
  // With the ending "-wal", "settings.db-wal" is refused and "settings.db" opens. An empty ending
  // would match any path, so it is ruled out first.
  if (!ending.empty() && path.size() >= ending.size() && path.substr(path.size() - ending.size()) == ending)
    return SQLITE_CANTOPEN;
  faulty.owner = &self;
  faulty.real = reinterpret_cast<sqlite3_file*>(&faulty + 1);
  const int rc = self.real_->xOpen(self.real_, name, faulty.real, flags, outFlags);
  // Follows the real file and not rc: if a failed open left it methods, SQLite must still close it
  // through this one.
  if (faulty.real->pMethods) faulty.base.pMethods = &File::kMethods;
  return rc;
}

// Reports the full time as slept without waiting, so retries on a busy database use up their
// timeout at once.
int FaultyVfs::Sleep(sqlite3_vfs* vfs, int microseconds) {
  Of(vfs).sleptMicroseconds += microseconds;
  return microseconds;
}

}  // namespace storetest
