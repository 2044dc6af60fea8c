/*
 * Opens a content file and finds its row list, turning parse errors, repeated keys and a missing
 * list into problems. Open comes first, and the pointer List returns points into the root it was
 * given, so that root must outlive it.
 */
#include "Scripts/Data/Content/TableFile.h"

#include <charconv>

#include "engine/json/Json.h"

std::optional<TableFile::Json> TableFile::Open(const std::filesystem::path& directory, ProblemList& problems) {
  std::vector<engine::JsonRepeatedKey> repeated;
  engine::JsonResult<Json> file = engine::Json::ReadFile(directory / problems.File(), &repeated);
  if (!file) problems.AddFile(file.error);
  for (const engine::JsonRepeatedKey& repeat : repeated) ReportRepeated(repeat, problems);
  return std::move(file.value);
}

// A parse keeps the last of the values, so the row would hold whichever came last.
void TableFile::ReportRepeated(const engine::JsonRepeatedKey& repeat, ProblemList& problems) {
  const std::string key = engine::Json::Prefix(repeat.key);
  int row = -1;
  // A path of two steps is a list name and a place in it: {"Rows", "3"} blames row 3. Shorter or
  // deeper paths blame the file.
  if (repeat.path.size() == 2) {
    const std::string& place = repeat.path[1];
    const auto [end, error] = std::from_chars(place.data(), place.data() + place.size(), row);
    // The whole step must be a number; "3a" would otherwise count as row 3.
    if (error != std::errc() || end != place.data() + place.size()) row = -1;
  }
  if (row >= 0) return problems.Add(row, "column " + key + " is named twice");
  std::string where;
  for (const std::string& step : repeat.path) where += "/" + step;
  problems.AddFile(key + " is named twice in " + (where.empty() ? "the top object" : where));
}

const TableFile::Json* TableFile::List(const Json& root, const std::string& listName, ProblemList& problems) {
  const auto it = root.is_object() ? root.find(listName) : root.end();
  if (it == root.end() || !it->is_array()) {
    problems.AddFile("has no list \"" + listName + "\"");
    return nullptr;
  }
  return &*it;
}
