#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/SettingsChanges.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsValue.h"
#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

// The settings store on an SQLite file: one table settings(key, type, value)
// that the sqlite3 shell can read. Every value lives in memory as well; reads
// never touch the file, writes wait for Flush, which commits all of them in one
// transaction (WAL, synchronous=FULL), so a crash keeps either the whole flush
// or none of it.
class SqliteSettingsStore : public SettingsStore {
 public:
  struct Options {
    // How long a flush waits for a lock another process holds; past it the
    // changes wait for the next flush, so a held file never stalls a frame long.
    int busyTimeoutMs = 100;
    // The SQLite VFS the file is opened through; empty for the default.
    std::string vfs{};
  };

  // Opens or creates the file. A file proved damaged (not a database, a
  // failed integrity check, a table of another shape) is salvaged: every row
  // that can still be read goes into a fresh file that takes its place, and the
  // damaged one is kept beside it. A file that cannot be used for any other
  // reason (in use, disk full, no permission) is left as it is and the store
  // keeps values in memory only. Either way an error line reaches the console.
  explicit SqliteSettingsStore(std::string path);
  SqliteSettingsStore(std::string path, Options options);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  static constexpr const char* kFileName = "settings.db";

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Flush() override;

  // False when no file could be used; the store then keeps values in memory only.
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }
  // Where a damaged file was kept, when one was.
  const std::string& MovedAsideTo() const { return movedAsideTo_; }
  // True when the latest flush did not save its changes.
  bool LastFlushFailed() const { return lastFlushFailed_; }
  const SettingsValues& Values() const { return values_; }
  std::size_t PendingChanges() const { return pending_.size() + (clearAll_ ? 1 : 0); }

 private:
  // Why a file could not be opened: its own damage, or the world around it.
  enum class OpenFault { None, Damaged, InUse, Unusable };

  void Set(const std::string& key, SettingsValue value);
  OpenFault TryOpen(std::string& problem);
  OpenFault Fault(std::string& problem) const;
  OpenFault CheckFile(std::string& problem);
  void MoveToPageSize();
  OpenFault LoadRows(std::string& problem);
  void Close();
  void Salvage(const std::string& damage);
  using Entry = SettingsChanges::Entry;
  SqliteStatement* WriteBatch(std::size_t rows);
  bool WriteValues(const std::vector<const Entry*>& rows);
  bool WriteChanges();
  void TraceWrites();

  std::string path_;
  Options options_;
  sqlite3* db_ = nullptr;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  // INSERT OR REPLACE of n rows, by n.
  std::map<std::size_t, SqliteStatement> writeBatches_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
  SettingsValues values_;
  // Changes since the last successful flush.
  SettingsChanges pending_;
  std::vector<const Entry*> rows_;  // a flush's rows to write, kept for the next
  bool clearAll_ = false;
  std::string movedAsideTo_;
  bool lastFlushFailed_ = false;
};

}  // namespace engine
