#include "Scripts/Data/Content/TableFile.h"

#include <fstream>
#include <sstream>

std::optional<TableFile::Json> TableFile::Open(const std::filesystem::path& directory, ProblemList& problems) {
  std::ifstream in(directory / problems.File(), std::ios::binary);
  if (!in) {
    problems.AddFile("cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& error) {
    problems.AddFile(std::string("is not JSON: ") + error.what());
    return std::nullopt;
  }
}

const TableFile::Json* TableFile::List(const Json& root, const std::string& listName, ProblemList& problems) {
  const auto it = root.is_object() ? root.find(listName) : root.end();
  if (it == root.end() || !it->is_array()) {
    problems.AddFile("has no list \"" + listName + "\"");
    return nullptr;
  }
  return &*it;
}
