/*
 * Checks rows that are already parsed and adds each breach to the ProblemList passed in, so a
 * single run can report several faults of a table. The rules for whole tables take a key function
 * that picks the compared field out of a row, which lets one rule serve many row types. Rules
 * about enums take the expected values from EnumTraits<E>::Entries(), so a value added there is at
 * once demanded of the tables checked against it. The class keeps no state between calls.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/EnumTraits.h"

// Rules shared by several tables.
class ContentRules {
 public:
  // Each value of the enum has exactly one row (looked up as the first match).
  template <GameEnum E, typename Row, typename Key>
  static void EveryValueOnce(const std::vector<Row>& rows, Key key, ProblemList& problems) {
    // Maps a value to the first row that holds it. emplace leaves an existing entry alone, so a
    // third row with the same value is also reported against the first one.
    std::map<E, int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const E value = key(rows[i]);
      const auto [it, fresh] = seen.emplace(value, static_cast<int>(i));
      if (!fresh) {
        problems.Add(static_cast<int>(i), "duplicate " + Describe(value) + " (first at row " + std::to_string(it->second) + ")");
      }
    }
    // Absence is known only once all rows have been read, hence the second pass. There is no row
    // to point at, so the problem belongs to the file.
    for (const auto& entry : EnumTraits<E>::Entries()) {
      if (!seen.count(entry.value)) problems.AddFile("no row for " + Describe(entry.value));
    }
  }

  // Row i holds value i, for every value (looked up by index).
  template <GameEnum E, typename Row, typename Key>
  static void InEnumOrder(const std::vector<Row>& rows, Key key, ProblemList& problems) {
    const auto& entries = EnumTraits<E>::Entries();
    // Stops at the shorter of the two lists, so neither is read past its end. With 3 rows for 4
    // values, rows 0 to 2 are compared here and the missing one is reported by the count below. A
    // row left out in the middle shifts the later ones, and each of those is then reported.
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
      problems.Require(key(rows[i]) == entries[i].value, static_cast<int>(i),
                       "holds " + Describe(key(rows[i])) + "; rows must follow " + std::string(EnumTraits<E>::TypeName()) +
                           " order, so this row must be " + std::string(entries[i].name));
    }
    if (rows.size() != entries.size()) {
      problems.AddFile("has " + std::to_string(rows.size()) + " rows; " + std::string(EnumTraits<E>::TypeName()) +
                       " needs exactly " + std::to_string(entries.size()));
    }
  }

  // Each value of the enum has at least one row.
  template <GameEnum E, typename Row, typename Key>
  static void EveryValueHasARow(const std::vector<Row>& rows, Key key, ProblemList& problems) {
    for (const auto& entry : EnumTraits<E>::Entries()) {
      bool found = false;
      // Further rows with the same value are fine here, unlike in EveryValueOnce.
      for (const Row& row : rows) found = found || key(row) == entry.value;
      if (!found) problems.AddFile("no row for " + Describe(entry.value));
    }
  }

  template <typename Row, typename Key>
  static void UniqueIds(const std::vector<Row>& rows, Key key, const std::string& column, ProblemList& problems) {
    std::map<int, int> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Ids may come in any order and with gaps. For ids 5, 7, 5, row 2 is reported as a duplicate
      // of row 0.
      const auto [it, fresh] = seen.emplace(key(rows[i]), static_cast<int>(i));
      problems.Require(fresh, static_cast<int>(i),
                       "duplicate " + column + " " + std::to_string(key(rows[i])) + " (first at row " +
                           std::to_string(it->second) + ")");
    }
  }

  static void AtLeast(std::size_t count, std::size_t minimum, ProblemList& problems) {
    if (count < minimum) {
      problems.AddFile("has " + std::to_string(count) + " rows; at least " + std::to_string(minimum) + " are needed");
    }
  }

  template <typename T>
  static void Positive(int row, const std::string& column, T value, ProblemList& problems) {
    problems.Require(value > 0, row, column + " must be above 0");
  }

  template <typename T>
  static void NotNegative(int row, const std::string& column, T value, ProblemList& problems) {
    problems.Require(value >= 0, row, column + " must not be below 0");
  }

  static void NotEmpty(int row, const std::string& column, const std::string& value, ProblemList& problems) {
    problems.Require(!value.empty(), row, column + " must not be empty");
  }

  template <GameEnum E>
  static std::string Describe(E value) {
    return std::string(EnumTraits<E>::TypeName()) + " " + EnumName(value);
  }
};
