#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/Content/RowColumns.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRepeatedKey.h"

// One content file: {"<list field>": [ {column: value, ...}, ... ]}.
class TableFile {
 public:
  using Json = nlohmann::ordered_json;

  // The parsed file, or nothing (with the problem) when it is missing or not JSON.
  // A key an object names twice is a problem of its row, or of the file.
  static std::optional<Json> Open(const std::filesystem::path& directory, ProblemList& problems);

  // The rows of the list, or nothing when the file or its list is missing or a
  // row cannot be read: leaving that row out would move every later row up one,
  // and rows are looked up by their place.
  template <typename Row>
  static std::optional<std::vector<Row>> ReadRows(const std::filesystem::path& directory, const std::string& listName,
                                                  ProblemList& problems) {
    const std::optional<Json> root = Open(directory, problems);
    const Json* list = root ? List(*root, listName, problems) : nullptr;
    if (!list) return std::nullopt;
    std::vector<Row> rows(list->size());
    bool readable = true;
    const auto columns = RowColumns<Row>::Get();
    for (std::size_t i = 0; i < list->size(); ++i) {
      readable = ReadRow((*list)[i], static_cast<int>(i), columns, rows[i], problems) && readable;
    }
    if (!readable) return std::nullopt;
    return rows;
  }

  // The named list of the file's object, or null with the problem.
  static const Json* List(const Json& root, const std::string& listName, ProblemList& problems);

 private:
  static void ReportRepeated(const engine::JsonRepeatedKey& repeat, ProblemList& problems);

  template <typename Row>
  static bool ReadRow(const Json& cells, int index, const std::vector<ColumnReader<Row>>& columns, Row& row,
                      ProblemList& problems) {
    if (!cells.is_object()) return problems.Require(false, index, "is not an object");
    bool readable = true;
    std::set<std::string> known;
    for (const auto& column : columns) {
      known.insert(column.Name());
      const auto cell = cells.find(column.Name());
      if (cell == cells.end()) {
        readable = problems.Require(false, index, "no column " + column.Name());
      } else if (const auto error = column(*cell, row)) {
        readable = problems.Require(false, index, *error);
      }
    }
    for (const auto& [name, value] : cells.items()) {
      problems.Require(known.count(name) != 0, index, "unknown column " + engine::Json::Prefix(name));
    }
    return readable;
  }
};
