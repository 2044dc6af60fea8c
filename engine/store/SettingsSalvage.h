#pragma once

#include <set>
#include <string>

#include "engine/store/SettingsValue.h"

struct sqlite3;

namespace engine {

// What can still be read from a damaged settings file, and the swap that puts a
// fresh file holding it in the damaged one's place. The swap is one rename, so
// a crash at any point leaves either the damaged file or the whole salvage.
class SettingsSalvage {
 public:
  // Reads every row of db's settings table that can still be read, whatever
  // the table's shape; a row that cannot be read is dropped with a warning.
  explicit SettingsSalvage(sqlite3* db);

  const SettingsValues& Rows() const { return rows_; }

  // Writes the rows into a fresh file and renames it over path; the damaged
  // file (and its log) stays under a new name, given in aside.
  bool Replace(const std::string& path, const std::string& vfs, std::string& aside, std::string& problem) const;

 private:
  // False when the scan stopped at a part of the file it could not read. In a
  // table without a key constraint a key may repeat; the last copy is the newest.
  bool Scan(sqlite3* db, const std::string& sql, bool laterRowsWin);

  SettingsValues rows_;
  std::set<std::string> dropped_;
};

}  // namespace engine
