/*
 * Runs SQL on an existing database file over a connection of its own and hands each row of the
 * answer, its columns turned to text with NULL spelled out, through a callback into a vector.
 */
#include "tests/engine/store/SqlRows.h"

#include <sqlite3.h>

namespace storetest {

std::vector<std::string> SqlRows(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file is not made.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  std::vector<std::string> rows;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int n, char** values, char**) {
        std::string row;
        for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

}  // namespace storetest
