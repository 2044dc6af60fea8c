#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/random/Random.h"

// The ways the game looks rows up. Rows never change at run time, so the
// pointers handed out stay valid; nothing found is null.
class TableLookup {
 public:
  template <typename Row, typename Predicate>
  static const Row* First(const std::vector<Row>& rows, Predicate predicate) {
    const auto it = std::find_if(rows.begin(), rows.end(), predicate);
    return it == rows.end() ? nullptr : &*it;
  }

  template <typename Row>
  static const Row* At(const std::vector<Row>& rows, long long index) {
    if (index < 0 || index >= static_cast<long long>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
  }

  template <typename Row, typename Predicate>
  static std::vector<const Row*> All(const std::vector<Row>& rows, Predicate predicate) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
      if (predicate(row)) found.push_back(&row);
    }
    return found;
  }

  template <typename Row>
  static const Row* Uniform(const std::vector<Row>& rows) {
    if (rows.empty()) return nullptr;
    return &rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
  }

  template <typename Row>
  static const Row* Uniform(const std::vector<const Row*>& rows) {
    if (rows.empty()) return nullptr;
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
  }

  // A row with probability Rate / total: roll in [0, total), the first row whose
  // running sum passes the roll. A rate below zero counts as zero.
  template <typename Row>
  static const Row* ByRate(const std::vector<Row>& rows) {
    std::int64_t total = 0;
    for (const Row& row : rows) total += std::max(row.Rate, 0);
    const int roll = engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    std::int64_t running = 0;
    for (const Row& row : rows) {
      running += std::max(row.Rate, 0);
      if (running > roll) return &row;
    }
    return nullptr;
  }
};
