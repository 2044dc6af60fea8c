/*
 * Gathers the rows still readable in a damaged settings database, then swaps a fresh database
 * holding them into its place. The constructor scans the table forwards and, if that stops early,
 * backwards, collecting rows by key. Replace writes them to a side file through an ordinary
 * settings store, gives the damaged file and its log a second name, and renames the side file over
 * the path. The store using this closes its own connection between the two steps.
 */
#include "engine/store/SettingsSalvage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/store/SettingsRow.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// SQLite adds these to the database path for its write-ahead log and the index of that log. The
// log can hold committed rows the main file lacks; the index can be rebuilt from it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string FreeAsideName(const std::string& path) {
  std::error_code ec;
  std::string aside = path + ".broken-" + TimeStamp();
  // A second salvage within the same second gets the ending -2, the next -3.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".broken-" + TimeStamp() + "-" + std::to_string(n);
  return aside;
}

// A second name for the file, so the original stays where it is until the swap.
void KeepUnder(const std::string& from, const std::string& to, std::error_code& ec) {
  fs::create_hard_link(from, to, ec);
  // Covers file systems without hard links; a successful copy clears ec.
  if (ec) fs::copy_file(from, to, ec);
}

// Makes a rename in the folder durable.
void SyncFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void RemoveWithCompanions(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  for (const char* companion : kCompanions) fs::remove(path + companion, ignored);
}

bool WriteFresh(const std::string& fresh, const SettingsValues& rows, const std::string& vfs, std::string& problem) {
  // Leftovers of an interrupted salvage would be opened as a store and mix their rows into this
  // one.
  RemoveWithCompanions(fresh);
  SqliteSettingsStore store(fresh, {.vfs = vfs});
  for (const auto& [key, value] : rows) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
  }
  if (!store.IsOpen() || !store.Flush()) {
    problem = "the fresh file cannot be written";
    return false;
  }
  // The store's destructor closes the file here, which normally folds its log into it.
  return true;
}

}  // namespace

SettingsSalvage::SettingsSalvage(sqlite3* db) {
  if (!db) return;
  bool hasKey = false, hasType = false, hasValue = false;
  SqliteStatement columns(db, "SELECT name FROM pragma_table_info('settings')");
  while (columns.Valid() && columns.Step()) {
    const std::string name = columns.ColumnText(0);
    hasKey |= name == "key";
    hasType |= name == "type";
    hasValue |= name == "value";
  }
  if (!hasKey || !hasValue) {
    Log::Warning(
        "Settings store: the damaged file has no settings table with key and value columns; no row is carried");
    return;
  }
  const std::string select = std::string("SELECT key, ") + (hasType ? "type" : "NULL") + ", value FROM settings";
  // Past a damaged page, the rows beyond it are reached from the other end.
  if (!Scan(db, select, true)) Scan(db, select + " ORDER BY key DESC", false);
}

bool SettingsSalvage::Scan(sqlite3* db, const std::string& sql, bool laterRowsWin) {
  SqliteStatement rows(db, sql);
  if (!rows.Valid()) return false;
  while (rows.Step()) {
    const std::string key = rows.ColumnText(0);
    // The backward scan only fills gaps: keys the forward scan found keep their value.
    if (!laterRowsWin && rows_.contains(key)) continue;
    SettingsValue value;
    if (SettingsRow::Read(rows, value)) {
      rows_.insert_or_assign(key, std::move(value));
      continue;
    }
    // A table without a key constraint may hold another, readable copy.
    if (rows_.contains(key) || !dropped_.insert(key).second) continue;
    Log::WarningF("Settings store: the damaged file's row '{0}' cannot be read; it is not carried into the fresh store",
                  key);
  }
  // Step gives false at the end and on an error alike; Done tells them apart.
  return rows.Done();
}

bool SettingsSalvage::Replace(const std::string& path, const std::string& vfs, std::string& aside,
                              std::string& problem) const {
  const std::string fresh = path + ".salvage";
  if (!WriteFresh(fresh, rows_, vfs, problem)) return false;
  std::error_code ec;
  // Only the main file is renamed, so rows still in a leftover log would be lost.
  if (fs::exists(fresh + "-wal", ec)) {
    problem = "the fresh file did not close cleanly";
    return false;
  }
  aside = FreeAsideName(path);
  KeepUnder(path, aside, ec);
  for (const char* companion : kCompanions) {
    // After a failure ec stays set, so the later steps are skipped and path is not replaced.
    if (ec || !fs::exists(path + companion, ec)) continue;
    // A stale log beside the fresh file would be replayed into it.
    if (std::string(companion) == "-wal") KeepUnder(path + companion, aside + companion, ec);
    if (!ec) fs::remove(path + companion, ec);
  }
  if (!ec) fs::rename(fresh, path, ec);
  if (ec) {
    problem = ec.message();
    return false;
  }
  SyncFolder(path);
  return true;
}

}  // namespace engine
