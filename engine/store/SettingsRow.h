#pragma once

#include "engine/store/SettingsValue.h"
#include "engine/store/SqliteStatement.h"

namespace engine {

// How a value is kept in a row of the settings table: its kind's name in the
// type column and the value in the value column, a NaN as the text of its bits
// (SQLite would turn it into NULL).
class SettingsRow {
 public:
  // A text value is bound without a copy: it must outlive the statement's run.
  static void BindValue(SqliteStatement& statement, int index, const SettingsValue& value);
  // The value in columns 1 (type) and 2 (value) of the current row; false when
  // the row does not hold what its type says. A NULL type reads the value by
  // its own storage class, for tables without a type column.
  static bool Read(const SqliteStatement& row, SettingsValue& out);
};

}  // namespace engine
