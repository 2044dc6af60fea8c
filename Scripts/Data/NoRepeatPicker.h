#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Picks row indices at random so that every row comes once before any repeats.
class NoRepeatPicker {
 public:
  // Nothing for an empty table.
  std::optional<std::size_t> Next(std::size_t rowCount);
  void Reset() { used_.clear(); }
  const std::vector<std::size_t>& Used() const { return used_; }

 private:
  std::vector<std::size_t> used_;
};
