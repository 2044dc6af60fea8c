/*
 * Hands out queued numbers in order, with separate queues for integers and floats, and asks a
 * fallback once the queue in question is empty.
 */
#include "engine/random/ScriptedRandom.h"

#include <algorithm>

namespace engine {

int ScriptedRandom::NextInt(int lo, int hiExclusive) {
  if (ints_.empty()) return fallback_.NextInt(lo, hiExclusive);
  const int value = ints_.front();
  ints_.pop_front();
  // Forced into the range: 9 for [0, 5) gives 4.
  return std::clamp(value, lo, hiExclusive - 1);
}

float ScriptedRandom::NextValue() {
  if (values_.empty()) return fallback_.NextValue();
  const float value = values_.front();
  values_.pop_front();
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
