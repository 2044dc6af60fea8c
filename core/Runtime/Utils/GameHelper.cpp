/*
 * Small helpers for random name pairs, linear range mapping and suffix removal.
 */
#include "core/Runtime/Utils/GameHelper.h"

#include <algorithm>

namespace ZorvGame::Core::Runtime::Utils {

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes) {
  // Both of the caller's lists stay reordered afterwards, and each shuffle draws from the shared
  // generator, so swapping these two calls changes the results for a given seed.
  MixStringList(prefix);
  MixStringList(suffixes);
  const std::size_t count = std::min(prefix.size(), suffixes.size());
  std::vector<std::string> mixed;
  mixed.reserve(count);
  for (std::size_t i = 0; i < count; ++i) mixed.push_back(prefix[i] + " " + suffixes[i]);
  return mixed;
}

float GameHelper::Remap(float value, float from1, float to1, float from2, float to2) {
  // Guards the division below; otherwise 5 from [0, 10] onto [0, 100] gives 5 * 100 / 10 + 0 = 50.
  if (to1 == from1) return from2;
  return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

std::string GameHelper::TrimEnd(const std::string& source, const std::string& value) {
  if (value.empty() || !source.ends_with(value)) return source;
  return source.substr(0, source.size() - value.size());
}

}  // namespace ZorvGame::Core::Runtime::Utils
