#pragma once

#include <deque>
#include <initializer_list>

#include "engine/random/SeededRandom.h"

namespace engine {

// Hands out the numbers a test queued, in order, and falls back to a seeded
// generator once a queue runs dry. A queued integer outside the asked range is
// clamped into it, so a test cannot make the game read past its tables.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t fallbackSeed = 1) : fallback_(fallbackSeed) {}

  void QueueInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void QueueValues(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
  bool Drained() const { return ints_.empty() && values_.empty(); }

  int NextInt(int lo, int hiExclusive) override;
  float NextValue() override;

 private:
  std::deque<int> ints_;
  std::deque<float> values_;
  SeededRandom fallback_;
};

}  // namespace engine
