#include "Scripts/Data/Content/TableFile.h"

#include "engine/json/Json.h"

std::optional<TableFile::Json> TableFile::Open(const std::filesystem::path& directory, ProblemList& problems) {
  engine::JsonResult<Json> file = engine::Json::ReadFile(directory / problems.File());
  if (!file) problems.AddFile(file.error);
  return std::move(file.value);
}

const TableFile::Json* TableFile::List(const Json& root, const std::string& listName, ProblemList& problems) {
  const auto it = root.is_object() ? root.find(listName) : root.end();
  if (it == root.end() || !it->is_array()) {
    problems.AddFile("has no list \"" + listName + "\"");
    return nullptr;
  }
  return &*it;
}
