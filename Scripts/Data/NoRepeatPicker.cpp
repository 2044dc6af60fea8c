/*
 * Draws from the rows not yet in used_, and starts over once as many are used as there are rows. A
 * single row therefore comes up on every call.
 */
#include "Scripts/Data/NoRepeatPicker.h"

#include <algorithm>

#include "engine/random/Random.h"

std::optional<std::size_t> NoRepeatPicker::Next(std::size_t rowCount) {
  if (used_.size() >= rowCount) used_.clear();
  std::vector<std::size_t> available;
  for (std::size_t i = 0; i < rowCount; ++i) {
    if (std::find(used_.begin(), used_.end(), i) == used_.end()) available.push_back(i);
  }
  if (available.empty()) return std::nullopt;
  const std::size_t pick = available[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(available.size())))];
  used_.push_back(pick);
  return pick;
}
