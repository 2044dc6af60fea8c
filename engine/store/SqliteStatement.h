#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, reset after every use. Text is bound by length, so
// keys and values may hold any bytes, NULs included.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Valid() const { return statement_ != nullptr; }

  void BindText(int index, std::string_view text);
  // Text that stays alive and unchanged until the statement is reset: bound without a copy.
  void BindHeldText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);

  // True while a row is available; Done() tells a clean end from an error.
  bool Step();
  bool Done() const { return done_; }
  // Runs to the end; false on an error.
  bool Run();
  void Reset();

  int ColumnType(int column) const;
  std::string ColumnText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  bool done_ = false;
};

}  // namespace engine
