#pragma once

#include <string>
#include <vector>

namespace storetest {

// What another program (the sqlite3 shell, say) sees in the file at path:
// every row of the answer to sql, columns joined by '|'. SQL that fails gives
// the rows before the failure.
std::vector<std::string> SqlRows(const std::string& path, const std::string& sql);

}  // namespace storetest
