#include "engine/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value NOT NULL) WITHOUT ROWID";
// Rows go in batches: one statement per batch costs far less than one per row.
constexpr std::size_t kBatchRows = 64;
// SQLite turns a NaN into NULL, so a NaN is kept as the text of its bits.
constexpr const char* kNanPrefix = "nan:";
constexpr std::size_t kTraceTextLimit = 200;

std::string NanText(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%08x", kNanPrefix, std::bit_cast<std::uint32_t>(value));
  return text;
}

std::optional<float> ParseNanText(const std::string& text) {
  if (text.rfind(kNanPrefix, 0) != 0 || text.size() != 12) return std::nullopt;
  std::uint32_t bits = 0;
  for (char c : text.substr(4)) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    bits = bits * 16 + static_cast<std::uint32_t>(digit);
  }
  const float value = std::bit_cast<float>(bits);
  return std::isnan(value) ? std::optional<float>(value) : std::nullopt;
}

void BindValue(SqliteStatement& statement, int index, const SettingsValue& value) {
  if (const int* i = std::get_if<int>(&value)) statement.BindInt(index, *i);
  else if (const float* f = std::get_if<float>(&value))
    std::isnan(*f) ? statement.BindText(index, NanText(*f)) : statement.BindDouble(index, *f);
  else statement.BindText(index, std::get<std::string>(value));
}

// The value of a row; false when the row does not hold what its type says.
bool ReadRow(const SqliteStatement& rows, SettingsValue& out) {
  const std::string type = rows.ColumnText(1);
  const int storage = rows.ColumnType(2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const std::int64_t v = rows.ColumnInt(2);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out.emplace<int>(static_cast<int>(v));
    return true;
  }
  if (type == "float" && storage == SQLITE_FLOAT) {
    out.emplace<float>(static_cast<float>(rows.ColumnDouble(2)));
    return true;
  }
  if (type == "float" && storage == SQLITE_TEXT) {
    const std::optional<float> nan = ParseNanText(rows.ColumnText(2));
    if (nan) out.emplace<float>(*nan);
    return nan.has_value();
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    out.emplace<std::string>(rows.ColumnText(2));
    return true;
  }
  return false;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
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
    : path_(std::move(path)), options_(options) {
  std::string problem;
  if (TryOpen(problem)) return;
  const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
  Close();
  values_.clear();
  // A file another running game holds is sound: moving it would split the save.
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
    Log::ErrorF("Settings store {0} is in use by another program ({1}); progress is kept in memory only", path_, problem);
    return;
  }
  MoveAside(problem);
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
}

bool SqliteSettingsStore::TryOpen(std::string& problem) {
  // The store lives on the game thread; allocation statistics only cost a lock.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  SqliteStatement journal(db_, "PRAGMA journal_mode=WAL");
  if (!journal.Valid() || !journal.Step() || journal.ColumnText(0) != "wal") {
    problem = sqlite3_errmsg(db_);
    return false;
  }
  SqliteStatement integrity(db_, "PRAGMA integrity_check(1)");
  if (!integrity.Valid() || !integrity.Step() || integrity.ColumnText(0) != "ok") {
    problem = integrity.Valid() ? "integrity check: " + integrity.ColumnText(0) : sqlite3_errmsg(db_);
    return false;
  }
  integrity = {};
  if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
    problem = sqlite3_errmsg(db_);
    return false;
  }
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  erase_ = SqliteStatement(db_, "DELETE FROM settings WHERE key = ?1");
  eraseAll_ = SqliteStatement(db_, "DELETE FROM settings");
  for (const SqliteStatement* s : {&begin_, &commit_, &rollback_, &erase_, &eraseAll_}) {
    if (!s->Valid()) {
      problem = sqlite3_errmsg(db_);
      return false;
    }
  }
  return LoadRows(problem);
}

bool SqliteSettingsStore::LoadRows(std::string& problem) {
  SqliteStatement rows(db_, "SELECT key, type, value FROM settings");
  if (!rows.Valid()) {
    problem = sqlite3_errmsg(db_);
    return false;
  }
  while (rows.Step()) {
    const std::string key = rows.ColumnText(0);
    SettingsValue value;
    if (ReadRow(rows, value)) values_[key] = std::move(value);
    else Log::WarningF("Settings store: the stored value of '{0}' is not a valid {1}; it reads as absent", key, rows.ColumnText(1));
  }
  if (!rows.Done()) {
    problem = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void SqliteSettingsStore::MoveAside(const std::string& problem) {
  std::error_code ec;
  fs::path aside = path_ + ".broken-" + TimeStamp();
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".broken-" + TimeStamp() + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  if (ec) {
    Log::ErrorF("Settings store {0} cannot be opened ({1}) nor moved aside ({2}); progress is kept in memory only", path_,
                problem, ec.message());
    return;
  }
  // A stale log beside a fresh file would be replayed into it, so it goes too.
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path_ + companion, ignored)) fs::rename(path_ + companion, aside.string() + companion, ignored);
  }
  movedAsideTo_ = aside.string();
  Log::ErrorF("Settings store {0} cannot be opened ({1}); moved it to {2} and starting with an empty store", path_,
              problem, movedAsideTo_);
  std::string again;
  if (!TryOpen(again)) {
    Close();
    values_.clear();
    Log::ErrorF("Settings store {0} cannot be created ({1}); progress is kept in memory only", path_, again);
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
  values_[key] = value;
  pending_[key] = std::move(value);
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  // Absent from memory means absent from the file once pending changes land.
  if (values_.erase(key) == 0) return;
  pending_[key] = std::nullopt;
}

void SqliteSettingsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool SqliteSettingsStore::Flush() {
  if (!db_) {
    Log::ErrorF("Settings store {0} is not open; {1} changes are not saved", path_, PendingChanges());
    return false;
  }
  if (PendingChanges() == 0) return true;
  if (!WriteChanges()) {
    Log::ErrorF("Settings store flush failed ({0}); {1} changes are kept for the next flush", sqlite3_errmsg(db_),
                PendingChanges());
    if (!sqlite3_get_autocommit(db_)) rollback_.Run();
    return false;
  }
  TraceWrites();
  pending_.clear();
  clearAll_ = false;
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

bool SqliteSettingsStore::WriteValues(const std::vector<const PendingEntry*>& rows) {
  SqliteStatement* batch = WriteBatch(rows.size());
  if (!batch) return false;
  int index = 1;
  for (const PendingEntry* row : rows) {
    batch->BindText(index++, row->first);
    batch->BindText(index++, SettingsKindName(*row->second));
    BindValue(*batch, index++, *row->second);
  }
  return batch->Run();
}

bool SqliteSettingsStore::WriteChanges() {
  if (!begin_.Run()) return false;
  if (clearAll_ && !eraseAll_.Run()) return false;
  std::vector<const PendingEntry*> rows;
  for (const PendingEntry& entry : pending_) {
    if (!entry.second) {
      erase_.BindText(1, entry.first);
      if (!erase_.Run()) return false;
      continue;
    }
    rows.push_back(&entry);
    if (rows.size() == kBatchRows) {
      if (!WriteValues(rows)) return false;
      rows.clear();
    }
  }
  if (!rows.empty() && !WriteValues(rows)) return false;
  return commit_.Run();
}

void SqliteSettingsStore::TraceWrites() const {
  if (!Trace::IsOn()) return;
  for (const auto& [key, value] : pending_) {
    if (!value) continue;
    nlohmann::ordered_json fields;
    fields["key"] = key;
    fields["type"] = SettingsKindName(*value);
    fields["value"] = nullptr;
    fields["value"] = TraceValue(*value, fields);
    Trace::Emit("store", fields);
  }
}

}  // namespace engine
