#include "engine/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/store/SettingsRow.h"
#include "engine/store/SettingsSalvage.h"

namespace engine {

namespace {

// SQLite keeps a table's text as "CREATE TABLE " and this, which tells our
// table from one of another shape. The check is written without IN, which
// would cost a lookup for every row written.
constexpr const char* kTable =
    "settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
    "value NOT NULL) WITHOUT ROWID";
// The same table as files made before the check was rewritten hold it.
constexpr const char* kEarlierTable =
    "settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value NOT NULL) WITHOUT ROWID";
// Rows go in batches: one statement per batch costs far less than one per row.
constexpr std::size_t kBatchRows = 256;
constexpr std::size_t kTraceTextLimit = 200;
constexpr int kPageSize = 8192;

// Floats by their bits, so -0 and 0 differ and a NaN equals itself.
bool SameValue(const SettingsValue& a, const SettingsValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
  return a == b;
}

// Cuts after kTraceTextLimit characters, never inside a UTF-8 sequence.
nlohmann::ordered_json TraceValue(const SettingsValue& value, nlohmann::ordered_json& fields) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return std::isfinite(*f) ? nlohmann::ordered_json(*f) : nlohmann::ordered_json(std::to_string(*f));
  const std::string& text = std::get<std::string>(value);
  std::size_t characters = 0;
  std::size_t cut = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == kTraceTextLimit) cut = std::min(cut, i);
    ++characters;
  }
  if (characters <= kTraceTextLimit) return text;
  fields["length"] = characters;
  return text.substr(0, cut);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path) : SqliteSettingsStore(std::move(path), Options{}) {}

SqliteSettingsStore::SqliteSettingsStore(std::string path, Options options)
    : path_(std::move(path)), options_(std::move(options)) {
  std::string problem;
  const OpenFault fault = TryOpen(problem);
  if (fault == OpenFault::None) return;
  if (fault == OpenFault::Damaged) {
    Salvage(problem);
    return;
  }
  Close();
  // A file another running game holds is sound: replacing it would split the save.
  if (fault == OpenFault::InUse)
    Log::AlertF("Settings store {0} is in use by another program ({1}); progress is kept in memory only", path_,
                problem);
  else
    Log::AlertF(
        "Settings store {0} cannot be used ({1}); the file is left as it is and progress is kept in memory only", path_,
        problem);
}

SqliteSettingsStore::~SqliteSettingsStore() { Close(); }

void SqliteSettingsStore::Close() {
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  writeBatches_.clear();
  erase_ = {};
  eraseAll_ = {};
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  pending_.Clear();
  values_.clear();
}

SqliteSettingsStore::OpenFault SqliteSettingsStore::Fault(std::string& problem) const {
  problem = sqlite3_errmsg(db_);
  switch (sqlite3_errcode(db_) & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenFault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenFault::InUse;
    default: return OpenFault::Unusable;
  }
}

SqliteSettingsStore::OpenFault SqliteSettingsStore::TryOpen(std::string& problem) {
  // The store lives on the game thread; allocation statistics only cost a lock.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  if (rc != SQLITE_OK) {
    if (!db_) problem = sqlite3_errstr(rc);
    return db_ ? Fault(problem) : OpenFault::Unusable;
  }
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  if (const OpenFault fault = CheckFile(problem); fault != OpenFault::None) return fault;
  if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) return Fault(problem);
  MoveToPageSize();
  SqliteStatement journal(db_, "PRAGMA journal_mode=WAL");
  if (!journal.Valid() || !journal.Step()) return Fault(problem);
  if (journal.ColumnText(0) != "wal") {
    problem = "the file cannot be kept in WAL mode";
    return OpenFault::Unusable;
  }
  journal = {};
  if (sqlite3_exec(db_, (std::string("CREATE TABLE IF NOT EXISTS ") + kTable).c_str(), nullptr, nullptr, nullptr) !=
      SQLITE_OK)
    return Fault(problem);
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  erase_ = SqliteStatement(db_, "DELETE FROM settings WHERE key = ?1");
  eraseAll_ = SqliteStatement(db_, "DELETE FROM settings");
  for (const SqliteStatement* s : {&begin_, &commit_, &rollback_, &erase_, &eraseAll_})
    if (!s->Valid()) return Fault(problem);
  return LoadRows(problem);
}

// The few hundred keys of a save fit a page or two of this size, so a flush of
// them all logs hardly more pages than a flush of one. A file made with other
// pages is rewritten once, outside WAL mode (the only way its page size can
// change), in one transaction a kill rolls back; a file that cannot be
// rewritten now (held by another program, no room) is used as it is.
void SqliteSettingsStore::MoveToPageSize() {
  SqliteStatement pages(db_, "SELECT page_size, page_count FROM pragma_page_size, pragma_page_count");
  if (!pages.Valid() || !pages.Step() || pages.ColumnInt(0) == kPageSize) return;
  const bool fresh = pages.ColumnInt(1) == 0;
  pages = {};
  const std::string size = "PRAGMA page_size=" + std::to_string(kPageSize);
  if (fresh) {
    sqlite3_exec(db_, size.c_str(), nullptr, nullptr, nullptr);
    return;
  }
  SqliteStatement journal(db_, "PRAGMA journal_mode=DELETE");
  if (!journal.Valid() || !journal.Step() || journal.ColumnText(0) != "delete") return;
  journal = {};
  if (sqlite3_exec(db_, size.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK)
    Log::WarningF("Settings store {0} keeps its page size for now ({1})", path_, sqlite3_errmsg(db_));
}

// Damage is only what the file itself proves: a failed check or a table of
// another shape. A check that cannot run says nothing of the file.
SqliteSettingsStore::OpenFault SqliteSettingsStore::CheckFile(std::string& problem) {
  SqliteStatement integrity(db_, "PRAGMA integrity_check(1)");
  if (!integrity.Valid() || !integrity.Step()) return Fault(problem);
  if (integrity.ColumnText(0) != "ok") {
    problem = "integrity check: " + integrity.ColumnText(0);
    return OpenFault::Damaged;
  }
  SqliteStatement table(db_, "SELECT sql FROM sqlite_master WHERE name = 'settings'");
  if (!table.Valid()) return Fault(problem);
  const bool found = table.Step();
  if (!found && !table.Done()) return Fault(problem);
  const std::string text = found ? table.ColumnText(0) : "";
  if (found && text != std::string("CREATE TABLE ") + kTable && text != std::string("CREATE TABLE ") + kEarlierTable) {
    problem = "the settings table has another shape";
    return OpenFault::Damaged;
  }
  return OpenFault::None;
}

SqliteSettingsStore::OpenFault SqliteSettingsStore::LoadRows(std::string& problem) {
  SqliteStatement rows(db_, "SELECT key, type, value FROM settings");
  if (!rows.Valid()) return Fault(problem);
  while (rows.Step()) {
    const std::string key = rows.ColumnText(0);
    SettingsValue value;
    if (SettingsRow::Read(rows, value)) values_[key] = std::move(value);
    else Log::WarningF("Settings store: the stored value of '{0}' is not a valid {1}; it reads as absent", key, rows.ColumnText(1));
  }
  return rows.Done() ? OpenFault::None : Fault(problem);
}

void SqliteSettingsStore::Salvage(const std::string& damage) {
  const SettingsSalvage salvage(db_);
  Close();
  std::string aside;
  std::string problem;
  if (!salvage.Replace(path_, options_.vfs, aside, problem)) {
    values_ = salvage.Rows();
    Log::AlertF(
        "Settings store {0} is damaged ({1}) and cannot be replaced ({2}); the file is left as it is and the {3} "
        "readable rows are kept in memory only",
        path_, damage, problem, values_.size());
    return;
  }
  movedAsideTo_ = aside;
  Log::AlertF(
      "Settings store {0} is damaged ({1}); moved it to {2} and carried its {3} readable rows into a fresh store",
      path_, damage, movedAsideTo_, salvage.Rows().size());
  if (TryOpen(problem) != OpenFault::None) {
    Close();
    values_ = salvage.Rows();
    Log::AlertF("Settings store {0} cannot be opened after the salvage ({1}); progress is kept in memory only", path_,
                problem);
  }
}

int SqliteSettingsStore::GetInt(const std::string& key, int defaultValue) const { return ReadSettingsValue(values_, key, defaultValue); }

float SqliteSettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return ReadSettingsValue(values_, key, defaultValue);
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return ReadSettingsValue(values_, key, defaultValue);
}

void SqliteSettingsStore::Set(const std::string& key, SettingsValue value) {
  // A save sets every key the game keeps; only the ones that changed are written.
  const auto [held, added] = values_.try_emplace(key, std::move(value));
  if (!added) {
    if (SameValue(held->second, value)) return;
    held->second = std::move(value);
  }
  pending_.Set(*held);
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  // Absent from memory means absent from the file once pending changes land.
  const auto held = values_.find(key);
  if (held == values_.end()) return;
  pending_.Deleted(*held);
  values_.erase(held);
}

void SqliteSettingsStore::DeleteAll() {
  pending_.Clear();  // before the entries it notes leave the values
  values_.clear();
  clearAll_ = true;
}

bool SqliteSettingsStore::Flush() {
  lastFlushFailed_ = true;
  if (!db_) {
    Log::AlertF("Settings store {0} is not open; {1} changes are not saved", path_, PendingChanges());
    return false;
  }
  if (PendingChanges() != 0 && !WriteChanges()) {
    Log::AlertF("Settings store flush failed ({0}); {1} changes are kept for the next flush", sqlite3_errmsg(db_),
                PendingChanges());
    if (!sqlite3_get_autocommit(db_)) rollback_.Run();
    return false;
  }
  TraceWrites();
  pending_.Clear();
  clearAll_ = false;
  lastFlushFailed_ = false;
  return true;
}

SqliteStatement* SqliteSettingsStore::WriteBatch(std::size_t rows) {
  auto it = writeBatches_.find(rows);
  if (it == writeBatches_.end()) {
    std::string sql = "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?, ?, ?)";
    for (std::size_t i = 1; i < rows; ++i) sql += ", (?, ?, ?)";
    it = writeBatches_.emplace(rows, SqliteStatement(db_, sql)).first;
  }
  return it->second.Valid() ? &it->second : nullptr;
}

bool SqliteSettingsStore::WriteValues(const std::vector<const Entry*>& rows) {
  SqliteStatement* batch = WriteBatch(rows.size());
  if (!batch) return false;
  int index = 1;
  for (const Entry* row : rows) {
    batch->BindHeldText(index++, row->first);
    batch->BindHeldText(index++, SettingsKindName(row->second));
    SettingsRow::BindValue(*batch, index++, row->second);
  }
  return batch->Run();
}

bool SqliteSettingsStore::WriteChanges() {
  if (!begin_.Run()) return false;
  if (clearAll_ && !eraseAll_.Run()) return false;
  for (const std::string& key : pending_.deleted()) {
    erase_.BindHeldText(1, key);
    if (!erase_.Run()) return false;
  }
  rows_.clear();
  for (const Entry* entry : pending_.written()) {
    rows_.push_back(entry);
    if (rows_.size() == kBatchRows) {
      if (!WriteValues(rows_)) return false;
      rows_.clear();
    }
  }
  if (!rows_.empty() && !WriteValues(rows_)) return false;
  return commit_.Run();
}

// In key order, so a run's trace reads the same whatever the order of its sets.
void SqliteSettingsStore::TraceWrites() {
  if (!Trace::IsOn()) return;
  rows_.assign(pending_.written().begin(), pending_.written().end());
  std::sort(rows_.begin(), rows_.end(), [](const Entry* a, const Entry* b) { return a->first < b->first; });
  for (const Entry* entry : rows_) {
    nlohmann::ordered_json fields;
    fields["key"] = entry->first;
    fields["type"] = SettingsKindName(entry->second);
    fields["value"] = nullptr;
    fields["value"] = TraceValue(entry->second, fields);
    Trace::Emit("store", fields);
  }
}

}  // namespace engine
